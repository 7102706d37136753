#pragma once

namespace quorra {

class Database;
class StatusSink;

// Drops every case table, ignoring tables that do not exist.
void DropCaseTables(Database& database, StatusSink& status);
// Drops and creates the 21 case tables empty, writing "Apagando Tabelas.", one
// "Criando Tabelas - <title>." per table and "Tabelas Criadas.". Runs as one unit of work.
void CreateCaseTables(Database& database, StatusSink& status);
// Deletes every row of the case tables: the same empty tables as CreateCaseTables, without
// changing the schema (writes "Apagando Tabelas."). A database that lacks a case table gets
// them all created instead.
void EmptyCaseTables(Database& database, StatusSink& status);

} // namespace quorra
