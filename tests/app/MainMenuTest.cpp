/*
 * Tests the main menu's keyboard letters. A window built with club flags and members is checked
 * entry by entry, recursively into submenus, for a letter each entry alone holds in its menu,
 * while named entries keep fixed captions. It also checks that Alt+F then D triggers Display
 * Database only, and that MenuLetters::withFreeLetter picks free letters for added entries.
 */
#include "MainMenuTest.h"

#include "TestHome.h"
#include "app/MainMenu.h"
#include "app/MainWindow.h"
#include "widgets/MenuLetters.h"

#include <QAction>
#include <QHash>
#include <QMenu>
#include <QMenuBar>
#include <QSignalSpy>
#include <QTest>

namespace {

// A main window with every part that adds entries: the club's flags (one of them on
// letters the Edit menu already uses, one holding an '&') and the shared net's entries.
std::unique_ptr<MainWindow> fullWindow(TestHome &home)
{
    // E and D collide with Edit and Delete, and the '&' in Search & Rescue must come out as a
    // shown ampersand rather than a letter.
    home.settings.writeSetting(QStringLiteral("Flags"), QStringLiteral("Club"),
                               QStringLiteral("E=EOC staff, A=ARES member, D=Search & Rescue"));
    home.writeMembers({{"K5ABC", "JOE", "MOBILE"}, {"**EOF*"}});
    auto window = std::make_unique<MainWindow>(home.services());
    window->load();
    window->show();
    (void)QTest::qWaitForWindowActive(window.get());
    return window;
}

QString captionOf(const QAction *action)
{
    // A submenu's letter is in its menu title, not in the text of the action that holds it.
    return action->menu() ? action->menu()->title() : action->text();
}

// Every entry of `menu` and of its submenus has a letter no other entry of its menu has.
void checkLetters(const QMenu &menu)
{
    // Maps each letter already used to the caption that took it, so a clash can name both entries.
    QHash<QChar, QString> seen;
    for (const QAction *action : menu.actions()) {
        // Separators carry no text and so need no letter.
        if (action->isSeparator())
            continue;
        const QString caption = captionOf(action);
        const QChar letter = MenuLetters::letterOf(caption);
        QVERIFY2(!letter.isNull(), qPrintable(menu.title() + QStringLiteral(" > ") + caption + QStringLiteral(" has no letter")));
        QVERIFY2(!seen.contains(letter), qPrintable(menu.title() + QStringLiteral(": ") + seen.value(letter)
                                                    + QStringLiteral(" and ") + caption + QStringLiteral(" share ") + letter));
        seen.insert(letter, caption);
        // Each submenu gets its own fresh set, because letters only have to differ within one
        // menu.
        if (action->menu())
            checkLetters(*action->menu());
    }
}

} // namespace

void MainMenuTest::everyEntryHasALetterOfItsOwn()
{
    TestHome home;
    auto window = fullWindow(home);
    QVERIFY(window->findChild<QAction *>(QStringLiteral("mnuFileShareNet")));
    QVERIFY(window->findChild<QAction *>(QStringLiteral("mnuFlagClubD")));
    // The menu bar keeps the letters it has always had, F&ormat and &Options both on O.
    QStringList titles;
    for (const QAction *action : window->menuBar()->actions()) {
        QVERIFY(action->menu());
        titles << action->menu()->title();
        checkLetters(*action->menu());
        // A QVERIFY failing inside checkLetters returns only from that helper, so the test has to
        // stop here itself.
        if (QTest::currentTestFailed())
            return;
    }
    QCOMPARE(titles, (QStringList{"&File", "&Edit", "F&ormat", "&Reports", "&View", "&Options", "&Help"}));
}

void MainMenuTest::namedLettersStay_data()
{
    QTest::addColumn<QString>("objectName");
    QTest::addColumn<QString>("caption");
    const QList<std::pair<const char *, const char *>> named = {
        {"mnuFile", "&File"}, {"mnuFileOpen", "&Open..."}, {"mnuFileSave", "&Save"},
        {"mnuFileSaveAs", "Sa&ve As..."}, {"mnuFileDisplayDatabase", "&Display Database"}, {"mnuFileExit", "E&xit"},
        {"mnuEditAdd", "&Add"}, {"mnuEditEdit", "&Edit"}, {"mnuEditDelete", "&Delete"},
        {"mnuFormat", "F&ormat"}, {"mnuFormatControlsFont", "Fo&nt"}, {"mnuFormatControlsColor", "Font Co&lor"},
        {"mnuFormatControlsBackgroundColor", "Backg&round Color"}, {"mnuReportsMonthly", "&Monthly Report"},
        {"mnuReportsEditor", "&Report Editor"}, {"mnuOptions", "&Options"}, {"mnuHelp", "&Help"},
        {"mnuHelpAbout", "A&bout"},
    };
    // Each row is named after the object name, so a failure names the entry.
    for (const auto &[name, caption] : named)
        QTest::newRow(name) << QString::fromLatin1(name) << QString::fromLatin1(caption);
}

void MainMenuTest::namedLettersStay()
{
    QFETCH(QString, objectName);
    QFETCH(QString, caption);
    TestHome home;
    auto window = fullWindow(home);
    // Menus are looked up before actions because a menu's caption is its title, while an action's
    // is its text.
    if (const auto *menu = window->findChild<QMenu *>(objectName))
        QCOMPARE(menu->title(), caption);
    else if (const auto *action = window->findChild<QAction *>(objectName))
        QCOMPARE(action->text(), caption);
    else
        QFAIL("no such entry");
}

void MainMenuTest::altFThenDOpensTheDatabase()
{
    TestHome home;
    auto window = fullWindow(home);
    // Both spies are needed: the second proves D did not also fire the ADIF export.
    QSignalSpy opened(window->menu().displayDatabase, &QAction::triggered);
    QSignalSpy exported(window->menu().exportAdif, &QAction::triggered);
    // Alt+F opens the File menu; D then picks its one entry on that letter at once.
    QTest::keyClick(window.get(), Qt::Key_F, Qt::AltModifier);
    QMenu *file = window->menu().fileMenu;
    QTRY_VERIFY(file->isVisible());
    // The key goes to the open menu with no modifier, the way a user presses the letter once the
    // menu is shown.
    QTest::keyClick(file, Qt::Key_D);
    QCOMPARE(opened.size(), 1);
    QCOMPARE(exported.size(), 0);
    // Triggering the entry has to close the menu as well.
    QTRY_VERIFY(!file->isVisible());
}

void MainMenuTest::addedEntriesTakeFreeLetters_data()
{
    QTest::addColumn<QStringList>("present");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("caption");
    // In "first letters taken", E, O and C are already used, so the E, O and C of "EOC" are all
    // passed over and the s of "staff" is chosen, giving "EOC &staff (/E)".
    QTest::newRow("first letter free") << QStringList{"&Add"} << "EOC staff (/E)" << "&EOC staff (/E)";
    QTest::newRow("first letters taken") << QStringList{"&Edit", "&Open", "Last &Call"} << "EOC staff (/E)"
                                         << "EOC &staff (/E)";
    // S is taken, so the '&' is doubled to "&&" to be shown, then R takes the mark: "S" + "&&" +
    // "&R".
    QTest::newRow("an ampersand is shown") << QStringList{"&Save"} << "S&R team (/R)" << "S&&&R team (/R)";
    // The submenu's title "&FORM" holds F, so "Flag" falls to its l.
    QTest::newRow("submenus count") << QStringList{"&FORM"} << "Flag" << "F&lag";
    // A and B are both taken, and the text comes back unchanged, with no '&' added at all.
    QTest::newRow("every letter taken") << QStringList{"&Add", "&B"} << "AB (/B)" << "AB (/B)";
}

void MainMenuTest::addedEntriesTakeFreeLetters()
{
    QFETCH(QStringList, present);
    QFETCH(QString, text);
    QFETCH(QString, caption);
    QMenu menu;
    for (const QString &entry : present) {
        // Only this entry goes in as a submenu, so that submenu titles are counted among the taken
        // letters.
        if (entry == QStringLiteral("&FORM"))
            menu.addMenu(entry);
        else
            menu.addAction(entry);
    }
    QCOMPARE(MenuLetters::withFreeLetter(menu, text), caption);
}
