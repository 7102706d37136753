#pragma once

#include "base/Error.h"
#include "core/settings/SecretStore.h"

#include <QDateTime>
#include <QString>
#include <QVariant>
#include <optional>
#include <vector>

// Named user settings kept under one key of the current user: the Windows registry
// (HKEY_CURRENT_USER\SOFTWARE\<organization>\<application>) or, elsewhere, the platform's
// settings file. A value marked protected lives in the platform's protected store instead.
namespace quorra {

// A value name that the list does not hold.
class InvalidSettingName : public Error {
public:
    explicit InvalidSettingName(const QString& name);
};

// One setting: where it lives (sub key and value name), its type, its default and its value.
class RegistryValue {
public:
    enum class ValueType { vtFloat, vtBoolean, vtString, vtInteger, vtDateTime };
    enum class Storage { Settings, Protected };

    // The default text is parsed by type (Error when it does not parse) and becomes the value.
    RegistryValue(QString subKey, QString valueName, ValueType valueType, const QString& defValue,
                  Storage storage = Storage::Settings);

    const QString& subKey() const { return m_subKey; }
    const QString& valueName() const { return m_valueName; }
    ValueType valueType() const { return m_valueType; }
    Storage storage() const { return m_storage; }
    // The default as text; booleans as "TRUE"/"FALSE".
    QString defValue() const;
    void setDefValue(const QString& text);
    // Written by saveValues; true unless switched off.
    bool autoStore() const { return m_autoStore; }
    void setAutoStore(bool autoStore) { m_autoStore = autoStore; }

    // The current value: a double, bool, QString, int or QDateTime by type.
    const QVariant& value() const { return m_value; }

    bool asBoolean() const;
    // Numeric conversions; *ok is false (and the result 0) for a text that is not a number.
    double asFloat(bool* ok = nullptr) const;
    int asInteger(bool* ok = nullptr) const;
    QString asString() const;
    QDateTime asDateTime() const;

    // Each setter goes through the text parsing of the value's type.
    void setBoolean(bool value);
    void setFloat(double value);
    void setInteger(int value);
    void setString(const QString& value);
    void setDateTime(const QDateTime& value);
    // Parses text by type: real numbers and date-times in Brazilian form, booleans true for
    // "TRUE" in any letter case. Throws Error when the text does not parse.
    void setText(const QString& text);

private:
    friend class RegistrySettings;

    QString m_subKey;
    QString m_valueName;
    ValueType m_valueType;
    Storage m_storage;
    QVariant m_defValue;
    QVariant m_value;
    bool m_autoStore = true;
    // Protected values: what the protected store holds as far as we know (std::nullopt when it
    // could not be read), and whether a clear copy left by an earlier installation is waiting to
    // be moved there.
    std::optional<QString> m_storedSecret;
    bool m_clearCopyFound = false;
    // Kept for this session only: neither read from nor written to the protected store.
    bool m_sessionOnly = false;
};

class RegistrySettings {
public:
    RegistrySettings(QString organization, QString application);

    RegistryValue& add(RegistryValue value);

    // What loadValues and saveValues do with the protected values.
    enum class Secrets {
        Store, // read from the protected store; those that changed go to it when saved, unless
               // kept for this session
        Skip,  // the protected store is not touched: nothing waits on it (the calculator's
               // start and exit; whoever needs a protected value loads the values again)
    };

    // Reads every value; a value the store does not hold takes its default. A protected value
    // kept for this session only, or any protected value with Secrets::Skip, stays as it is.
    void loadValues(Secrets secrets = Secrets::Store);
    // Writes every value whose autoStore is true, all or nothing as far as the protected store
    // goes: it is written first, and when it refuses (SecretStoreError) no other value is
    // written. Throws Error when the settings file cannot be written.
    void saveValues(Secrets secrets = Secrets::Store);
    // The protected values are kept in memory for this session only (true), or go to the
    // protected store again at the next save (false).
    void keepSecretsForThisSession(bool sessionOnly);

    int count() const { return static_cast<int>(m_items.size()); }
    RegistryValue& item(int index) { return m_items.at(static_cast<size_t>(index)); }
    const RegistryValue& item(int index) const { return m_items.at(static_cast<size_t>(index)); }
    // By value name without regard to letter case; InvalidSettingName when there is none.
    RegistryValue& item(const QString& name);
    const RegistryValue& item(const QString& name) const;

    QVariant value(const QString& name) const { return item(name).value(); }
    // Booleans, integers, reals and date-times go through their typed setters, anything else
    // through the text.
    void setValue(const QString& name, const QVariant& value);

private:
    QString m_organization;
    QString m_application;
    SecretStore m_secrets;
    std::vector<RegistryValue> m_items;
};

} // namespace quorra
