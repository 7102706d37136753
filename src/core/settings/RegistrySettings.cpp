#include "core/settings/RegistrySettings.h"

#include <QLocale>
#include <QSettings>
#include <QtEndian>
#include <algorithm>
#include <cmath>
#include <cstring>
#include <utility>

namespace quorra {

namespace {

using ValueType = RegistryValue::ValueType;

const QDate kDayZero(1899, 12, 30);
const QString kDateTimeFormat = QStringLiteral("dd/MM/yyyy hh:mm:ss");
const QString kDateFormat = QStringLiteral("dd/MM/yyyy");

QLocale Brazilian() {
    return QLocale(QLocale::Portuguese, QLocale::Brazil);
}

// Date-times are stored as days since 30/12/1899, the fraction being the time of day.
double DaysOf(const QDateTime& dateTime) {
    const qint64 days = kDayZero.daysTo(dateTime.date());
    const double fraction = dateTime.time().msecsSinceStartOfDay() / 86400000.0;
    return days < 0 ? days - fraction : days + fraction;
}

QDateTime DateTimeOfDays(double days) {
    // Years 1 to 9999, which the texts of date-times write and read back.
    static const double first = static_cast<double>(kDayZero.daysTo(QDate(1, 1, 1)));
    static const double last = static_cast<double>(kDayZero.daysTo(QDate(9999, 12, 31)));
    if (!std::isfinite(days) || days < first || days >= last + 1)
        return {};
    const double whole = std::trunc(days);
    const double fraction = std::fabs(days - whole);
    return QDateTime(kDayZero.addDays(static_cast<qint64>(whole)),
                     QTime::fromMSecsSinceStartOfDay(
                         static_cast<int>(std::llround(fraction * 86400000.0)) % 86400000));
}

QByteArray RealBytes(double value) {
    QByteArray bytes(8, '\0');
    quint64 bits;
    std::memcpy(&bits, &value, sizeof bits);
    qToLittleEndian(bits, bytes.data());
    return bytes;
}

std::optional<double> RealOfBytes(const QByteArray& bytes) {
    if (bytes.size() != 8)
        return std::nullopt;
    const quint64 bits = qFromLittleEndian<quint64>(bytes.constData());
    double value;
    std::memcpy(&value, &bits, sizeof value);
    return value;
}

[[noreturn]] void NotConvertible(const QString& text, ValueType type) {
    const char* what = "";
    switch (type) {
    case ValueType::vtFloat:
        what = "um número";
        break;
    case ValueType::vtInteger:
        what = "um número inteiro";
        break;
    case ValueType::vtDateTime:
        what = "uma data e hora";
        break;
    case ValueType::vtBoolean:
    case ValueType::vtString:
        break;
    }
    throw Error(QStringLiteral("\"%1\" não é %2 válido.").arg(text, QString::fromUtf8(what)));
}

QVariant ParseText(const QString& text, ValueType type) {
    bool ok = true;
    switch (type) {
    case ValueType::vtFloat: {
        const double value = Brazilian().toDouble(text.trimmed(), &ok);
        if (!ok)
            NotConvertible(text, type);
        return value;
    }
    case ValueType::vtBoolean:
        return text.compare(QLatin1String("TRUE"), Qt::CaseInsensitive) == 0;
    case ValueType::vtString:
        return text;
    case ValueType::vtInteger: {
        const int value = text.trimmed().toInt(&ok);
        if (!ok)
            NotConvertible(text, type);
        return value;
    }
    case ValueType::vtDateTime: {
        const QString trimmed = text.trimmed();
        QDateTime value = QDateTime::fromString(trimmed, kDateTimeFormat);
        if (!value.isValid())
            value = QDateTime(QDate::fromString(trimmed, kDateFormat), QTime(0, 0));
        if (!value.isValid())
            NotConvertible(text, type);
        return value;
    }
    }
    return {};
}

QString TextOf(const QVariant& value, ValueType type) {
    switch (type) {
    case ValueType::vtFloat:
        return Brazilian().toString(value.toDouble(), 'g', QLocale::FloatingPointShortest);
    case ValueType::vtBoolean:
        return value.toBool() ? QStringLiteral("TRUE") : QStringLiteral("FALSE");
    case ValueType::vtDateTime:
        return value.toDateTime().toString(kDateTimeFormat);
    case ValueType::vtString:
    case ValueType::vtInteger:
        return value.toString();
    }
    return {};
}

// The representation kept in the settings: booleans as the integers 1 and 0, reals and
// date-times as eight bytes of a little-endian double.
QVariant StoredForm(const QVariant& value, ValueType type) {
    switch (type) {
    case ValueType::vtFloat:
        return RealBytes(value.toDouble());
    case ValueType::vtBoolean:
        return value.toBool() ? 1 : 0;
    case ValueType::vtString:
        return value.toString();
    case ValueType::vtInteger:
        return value.toInt();
    case ValueType::vtDateTime:
        return RealBytes(DaysOf(value.toDateTime()));
    }
    return {};
}

// The value of a stored representation, or std::nullopt when it does not fit the type (it then
// keeps its default). Texts are accepted for every type, as another program may have left them.
std::optional<QVariant> ValueOfStored(const QVariant& stored, ValueType type) {
    bool ok = false;
    switch (type) {
    case ValueType::vtString:
        return stored.toString();
    case ValueType::vtBoolean: {
        const int number = stored.toString().trimmed().toInt(&ok);
        if (ok)
            return number != 0;
        return stored.toString().compare(QLatin1String("true"), Qt::CaseInsensitive) == 0;
    }
    case ValueType::vtInteger: {
        const int number = stored.toString().trimmed().toInt(&ok);
        return ok ? std::optional<QVariant>(number) : std::nullopt;
    }
    case ValueType::vtFloat:
    case ValueType::vtDateTime: {
        std::optional<double> real = stored.typeId() == QMetaType::QByteArray
                                         ? RealOfBytes(stored.toByteArray())
                                         : std::nullopt;
        if (!real) {
            try {
                return ParseText(stored.toString(), type);
            } catch (const Error&) {
                return std::nullopt;
            }
        }
        if (type == ValueType::vtFloat)
            return std::isfinite(*real) ? std::optional<QVariant>(*real) : std::nullopt;
        const QDateTime dateTime = DateTimeOfDays(*real);
        return dateTime.isValid() ? std::optional<QVariant>(dateTime) : std::nullopt;
    }
    }
    return std::nullopt;
}

QString SettingsKey(const RegistryValue& item) {
    return item.subKey().isEmpty() ? item.valueName()
                                   : item.subKey() + QLatin1Char('/') + item.valueName();
}

} // namespace

InvalidSettingName::InvalidSettingName(const QString& name)
    : Error(QStringLiteral("Nome de valor Inválido!") + name) {}

RegistryValue::RegistryValue(QString subKey, QString valueName, ValueType valueType,
                             const QString& defValue, Storage storage)
    : m_subKey(std::move(subKey))
    , m_valueName(std::move(valueName))
    , m_valueType(valueType)
    , m_storage(storage) {
    setDefValue(defValue);
    m_value = m_defValue;
}

QString RegistryValue::defValue() const {
    return TextOf(m_defValue, m_valueType);
}

void RegistryValue::setDefValue(const QString& text) {
    m_defValue = ParseText(text, m_valueType);
}

bool RegistryValue::asBoolean() const {
    switch (m_valueType) {
    case ValueType::vtBoolean:
        return m_value.toBool();
    case ValueType::vtString:
        return ParseText(m_value.toString(), ValueType::vtBoolean).toBool() || asFloat() != 0;
    default:
        return asFloat() != 0;
    }
}

double RegistryValue::asFloat(bool* ok) const {
    switch (m_valueType) {
    case ValueType::vtString: {
        bool parsed = false;
        const double value = Brazilian().toDouble(m_value.toString().trimmed(), &parsed);
        if (ok)
            *ok = parsed;
        return parsed ? value : 0;
    }
    case ValueType::vtDateTime:
        if (ok)
            *ok = true;
        return DaysOf(m_value.toDateTime());
    default:
        if (ok)
            *ok = true;
        return m_value.toDouble();
    }
}

int RegistryValue::asInteger(bool* ok) const {
    switch (m_valueType) {
    case ValueType::vtString: {
        bool parsed = false;
        const int value = m_value.toString().trimmed().toInt(&parsed);
        if (ok)
            *ok = parsed;
        return parsed ? value : 0;
    }
    case ValueType::vtInteger:
    case ValueType::vtBoolean:
        if (ok)
            *ok = true;
        return m_value.toInt();
    default: {
        const double real = asFloat();
        const bool fits = std::fabs(real) < 2147483647.0;
        if (ok)
            *ok = fits;
        return fits ? static_cast<int>(std::lround(real)) : 0;
    }
    }
}

QString RegistryValue::asString() const {
    return TextOf(m_value, m_valueType);
}

QDateTime RegistryValue::asDateTime() const {
    switch (m_valueType) {
    case ValueType::vtDateTime:
        return m_value.toDateTime();
    case ValueType::vtString:
        try {
            return ParseText(m_value.toString(), ValueType::vtDateTime).toDateTime();
        } catch (const Error&) {
            return {};
        }
    default:
        return DateTimeOfDays(asFloat());
    }
}

void RegistryValue::setBoolean(bool value) {
    setText(value ? QStringLiteral("TRUE") : QStringLiteral("FALSE"));
}

void RegistryValue::setFloat(double value) {
    setText(TextOf(value, ValueType::vtFloat));
}

void RegistryValue::setInteger(int value) {
    setText(QString::number(value));
}

void RegistryValue::setString(const QString& value) {
    setText(value);
}

void RegistryValue::setDateTime(const QDateTime& value) {
    setText(value.toString(kDateTimeFormat));
}

void RegistryValue::setText(const QString& text) {
    m_value = ParseText(text, m_valueType);
}

RegistrySettings::RegistrySettings(QString organization, QString application)
    : m_organization(std::move(organization))
    , m_application(std::move(application))
    , m_secrets(m_organization + QLatin1Char(' ') + m_application) {}

RegistryValue& RegistrySettings::add(RegistryValue value) {
    m_items.push_back(std::move(value));
    return m_items.back();
}

RegistryValue& RegistrySettings::item(const QString& name) {
    return const_cast<RegistryValue&>(std::as_const(*this).item(name));
}

const RegistryValue& RegistrySettings::item(const QString& name) const {
    for (const RegistryValue& candidate : m_items) {
        if (candidate.valueName().compare(name, Qt::CaseInsensitive) == 0)
            return candidate;
    }
    throw InvalidSettingName(name);
}

void RegistrySettings::setValue(const QString& name, const QVariant& value) {
    RegistryValue& target = item(name);
    switch (value.typeId()) {
    case QMetaType::Bool:
        target.setBoolean(value.toBool());
        break;
    case QMetaType::Int:
    case QMetaType::LongLong:
        target.setInteger(value.toInt());
        break;
    case QMetaType::Double:
        target.setFloat(value.toDouble());
        break;
    case QMetaType::QDateTime:
        target.setDateTime(value.toDateTime());
        break;
    default:
        target.setText(value.toString());
        break;
    }
}

void RegistrySettings::loadValues(Secrets secrets) {
    QSettings settings(QSettings::NativeFormat, QSettings::UserScope, m_organization,
                       m_application);
    for (RegistryValue& item : m_items) {
        const QString key = SettingsKey(item);
        std::optional<QVariant> loaded;
        if (settings.contains(key))
            loaded = ValueOfStored(settings.value(key), item.m_valueType);
        if (item.m_storage == RegistryValue::Storage::Protected &&
            (item.m_sessionOnly || secrets == Secrets::Skip))
            continue;
        if (item.m_storage == RegistryValue::Storage::Protected) {
            // A clear copy is what an earlier installation left; the protected store wins.
            item.m_clearCopyFound = loaded.has_value();
            const SecretStore::ReadResult secret = m_secrets.read(key);
            using Status = SecretStore::ReadResult::Status;
            if (secret.status == Status::Found)
                loaded = secret.secret;
            if (secret.status == Status::Failed)
                item.m_storedSecret.reset();
            else
                item.m_storedSecret = secret.secret;
        }
        item.m_value = loaded.value_or(item.m_defValue);
    }
}

void RegistrySettings::saveValues(Secrets secrets) {
    QSettings settings(QSettings::NativeFormat, QSettings::UserScope, m_organization,
                       m_application);
    // The protected store first: when it refuses, nothing else is written.
    std::vector<QString> clearCopiesToRemove;
    for (RegistryValue& item : m_items) {
        if (!item.m_autoStore || item.m_storage != RegistryValue::Storage::Protected ||
            secrets == Secrets::Skip || item.m_sessionOnly)
            continue;
        const QString key = SettingsKey(item);
        const QString secret = item.asString();
        const bool unchanged = item.m_storedSecret ? *item.m_storedSecret == secret
                                                   : secret.isEmpty() && !item.m_clearCopyFound;
        if (!unchanged) {
            if (secret.isEmpty())
                m_secrets.remove(key);
            else
                m_secrets.write(key, secret);
            item.m_storedSecret = secret;
        }
        if (item.m_clearCopyFound)
            clearCopiesToRemove.push_back(key);
    }
    for (RegistryValue& item : m_items) {
        if (item.m_autoStore && item.m_storage == RegistryValue::Storage::Settings)
            settings.setValue(SettingsKey(item), StoredForm(item.m_value, item.m_valueType));
    }
    for (const QString& key : clearCopiesToRemove)
        settings.remove(key);
    settings.sync();
    if (settings.status() != QSettings::NoError) {
        throw Error(QStringLiteral("Não foi possível gravar as configurações em \"%1\".")
                        .arg(settings.fileName()));
    }
    for (RegistryValue& item : m_items) {
        if (std::find(clearCopiesToRemove.begin(), clearCopiesToRemove.end(), SettingsKey(item)) !=
            clearCopiesToRemove.end())
            item.m_clearCopyFound = false;
    }
}

void RegistrySettings::keepSecretsForThisSession(bool sessionOnly) {
    for (RegistryValue& item : m_items) {
        if (item.m_storage == RegistryValue::Storage::Protected)
            item.m_sessionOnly = sessionOnly;
    }
}

} // namespace quorra
