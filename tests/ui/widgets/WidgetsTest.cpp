/*
 * Drives the shared date widgets and Qt's own texts through real keyboard input in a shown, active
 * window. The picker test is table-driven: each row types a string, then moves focus to a second
 * line edit so the picker acts on being left, and compares the shown text and the parsed date. The
 * optional date test checks that typing a date ticks its box and that unticking clears it. The
 * last test loads Portuguese catalogs and reads the labels of a line edit's standard context menu.
 */
#include "ui/widgets/DatePicker.h"
#include "ui/widgets/OptionalDateEdit.h"
#include "ui/widgets/QtTranslations.h"

#include <QApplication>
#include <QCheckBox>
#include <QMenu>
#include <QtTest>
#include <memory>

namespace quorra {

// The controls every window shares, as a user types into them.
class WidgetsTest : public QObject {
    Q_OBJECT
private slots:
    void datesAreTypedAsPeopleTypeThem_data();
    void datesAreTypedAsPeopleTypeThem();
    void anOptionalDateIsTypedLikeAnyOtherAndSetsItsBox();
    void qtsOwnTextsArePortuguese();
};

void WidgetsTest::datesAreTypedAsPeopleTypeThem_data() {
    QTest::addColumn<QString>("typed");
    // What the edit shows once left, and the date it gives (null: no date).
    QTest::addColumn<QString>("shown");
    QTest::addColumn<QDate>("date");
    const QDate march(2018, 3, 1);
    QTest::newRow("slashes") << "01/03/2018"
                             << "01/03/2018" << march;
    QTest::newRow("eight digits") << "01032018"
                                  << "01/03/2018" << march;
    QTest::newRow("six digits") << "010318"
                                << "01/03/2018" << march;
    QTest::newRow("short parts") << "1/3/18"
                                 << "01/03/2018" << march;
    // These two rows pin the century split: a two-digit year of 49 gives 2049, while 50 gives
    // 1950.
    QTest::newRow("year 49") << "311249"
                             << "31/12/2049" << QDate(2049, 12, 31);
    QTest::newRow("year 50") << "01/01/50"
                             << "01/01/1950" << QDate(1950, 1, 1);
    // A date that cannot exist, such as 31 February, is left as typed and gives a null date.
    QTest::newRow("impossible day") << "31022018"
                                    << "31022018" << QDate();
    QTest::newRow("month 13") << "01/13/2018"
                              << "01/13/2018" << QDate();
    QTest::newRow("seven digits") << "0103201"
                                  << "0103201" << QDate();
    QTest::newRow("empty") << ""
                           << "" << QDate();
    // The validator takes neither letters, a ninth digit nor a dash.
    QTest::newRow("letters and dashes") << "01-03-2018x9"
                                        << "01/03/2018" << march;
}

void WidgetsTest::datesAreTypedAsPeopleTypeThem() {
    QFETCH(QString, typed);
    QFETCH(QString, shown);
    QFETCH(QDate, date);
    QWidget window;
    auto* picker = new DatePicker(&window);
    // This edit exists only to take focus away from the picker.
    auto* next = new QLineEdit(&window);
    next->move(0, 40);
    window.show();
    // Focus changes and simulated keys only reach widgets once the window is active, so rows would
    // fail at random without this wait.
    QVERIFY(QTest::qWaitForWindowActive(&window));
    picker->setFocus();
    QTest::keyClicks(picker, typed);
    next->setFocus();
    QCOMPARE(picker->text(), shown);
    QCOMPARE(picker->date(), date);
}

void WidgetsTest::anOptionalDateIsTypedLikeAnyOtherAndSetsItsBox() {
    QWidget window;
    auto* edit = new OptionalDateEdit(&window);
    window.show();
    QVERIFY(QTest::qWaitForWindowActive(&window));
    QVERIFY(edit->date().isNull());
    QVERIFY(!edit->hasInvalidDate());
    edit->setFocus();
    QCOMPARE(QApplication::focusWidget(), edit->dateEdit());
    // Selecting all first makes the typed digits replace the current text instead of joining it.
    edit->dateEdit()->selectAll();
    QTest::keyClicks(edit->dateEdit(), QStringLiteral("15032005"));
    QVERIFY(edit->checkBox()->isChecked());
    QCOMPARE(edit->date(), QDate(2005, 3, 15));
    edit->dateEdit()->selectAll();
    // 30 February 2005 does not exist, so the edit must report an invalid date.
    QTest::keyClicks(edit->dateEdit(), QStringLiteral("30022005"));
    QVERIFY(edit->hasInvalidDate());
    // Unticking the box drops both the date and the invalid state.
    edit->checkBox()->click();
    QVERIFY(edit->date().isNull());
    QVERIFY(!edit->hasInvalidDate());
}

void WidgetsTest::qtsOwnTextsArePortuguese() {
    QVERIFY2(LoadPortugueseTranslations(), "qt6-translations-l10n is not installed");
    QLineEdit edit;
    // The caller owns the menu Qt returns, so the pointer frees it.
    const std::unique_ptr<QMenu> menu(edit.createStandardContextMenu());
    QStringList texts;
    for (const QAction* action : menu->actions())
        texts << action->text().remove(u'&').section(u'\t', 0, 0);
    for (const char* expected : {"Desfazer", "Recortar", "Copiar", "Colar"})
        QVERIFY2(texts.contains(QString::fromUtf8(expected)), qPrintable(texts.join(u", ")));
    QCOMPARE(QLocale().name(), QStringLiteral("pt_BR"));
}

} // namespace quorra

QTEST_MAIN(quorra::WidgetsTest)
#include "WidgetsTest.moc"
