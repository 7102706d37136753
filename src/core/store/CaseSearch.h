#pragma once

#include <QString>

// The file rules of the search window ("Pesquisa"): the remembered search fields, the name or
// pattern that "&Abrir" looks for, the hand-over of the typed number to a new case, and the
// recent-files list.
namespace quorra {

// The five edits of the unified case number, as typed.
struct SearchFields {
    QString number;
    QString year;
    QString court;
    QString region;
    QString sequence;
};

enum class SearchField { Numero, Ano, Vara, Regional, Sequencial };

// Showing the window: year, court unit, region and sequence come from "Pesquisa.txt" (a value
// it lacks empties the edit); the number keeps its text.
void LoadSearchFields(const QString& programFolder, SearchFields& fields);
// Closing the window: "Pesquisa.txt" keeps year, court unit, region and sequence.
void SaveSearchFields(const QString& programFolder, const SearchFields& fields);

// Leaving an edit that is not blank: zeros in front up to the field's width, or for the year
// the two-digit expansion (currentYear raised to 2005 when smaller).
QString NormalizeSearchField(SearchField field, const QString& text, int currentYear);

// The case file name of a fully typed number (00123.2005.001.10.00.QRA.XML), or a pattern with
// "*" for every blank edit (*.2005.001.*.*.QRA.XML).
QString OpenFileNameOrPattern(const SearchFields& fields);
// The file "&Abrir" opens without asking: the named file of the case-file folder when the name
// has no "*" and the file exists; empty when the open dialog must ask.
QString DirectOpenPath(const SearchFields& fields, const QString& caseFileFolder);

// "&Novo": "NovoProcesso.txt" takes every typed field (NUMERO, ANO, VARA, REGIONAL, SEQ); its
// other values stay.
void HandOverToNewCase(const QString& programFolder, const SearchFields& fields);

// A case file chosen in the window enters the recent-files list: in upper case on Windows, as
// chosen where letter case tells files apart.
void ChooseRecentFile(const QString& programFolder, const QString& path);

} // namespace quorra
