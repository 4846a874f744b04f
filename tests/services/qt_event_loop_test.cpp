// The choice of event loop: Qt's own, unless the environment may bring
// GTK's platform theme or the user chose. The test program itself starts as
// the calculator does, in CTest's environment of no desktop.
#include <array>

#include <QAbstractEventDispatcher>
#include <QCoreApplication>
#include <QTest>

#include "services/qt_event_loop.h"

namespace {

// What the choice reads, set for one case and put back after it.
constexpr std::array<const char *, 5> kVariables{"QT_NO_GLIB", "QT_QPA_PLATFORMTHEME", "XDG_CURRENT_DESKTOP",
                                                 "DESKTOP_SESSION", "GNOME_DESKTOP_SESSION_ID"};

// Gives a case a blank environment for as long as the object lives: the constructor saves and
// clears the listed variables, and the destructor puts them back, even when a failing check leaves
// the test early.
class Environment {
public:
    Environment()
    {
        for (std::size_t i = 0; i < kVariables.size(); ++i) {
            // Kept apart from the value because qgetenv returns an empty array both for an unset
            // variable and for one set to nothing, and the destructor must restore the right one.
            wasSet_[i] = qEnvironmentVariableIsSet(kVariables[i]);
            saved_[i] = qgetenv(kVariables[i]);
            qunsetenv(kVariables[i]);
        }
    }
    ~Environment()
    {
        for (std::size_t i = 0; i < kVariables.size(); ++i) {
            if (wasSet_[i]) {
                qputenv(kVariables[i], saved_[i]);
            } else {
                qunsetenv(kVariables[i]);
            }
        }
    }
    // Neither copied nor moved, as a second object would restore the same variables again at
    // another time.
    Environment(const Environment &) = delete;
    Environment &operator=(const Environment &) = delete;
    Environment(Environment &&) = delete;
    Environment &operator=(Environment &&) = delete;

private:
    std::array<bool, kVariables.size()> wasSet_{};
    std::array<QByteArray, kVariables.size()> saved_{};
};

} // namespace

// One test looks at the loop the running program really got; the other calls PreferQtEventLoop
// under made-up environments and reads its decision from QT_NO_GLIB, as the live dispatcher no
// longer changes.
class QtEventLoopTest : public QObject {
    Q_OBJECT

private slots:
    void startsOnQtsOwnLoop();
    void glibLoopWhereGtkThemeMayLoad_data();
    void glibLoopWhereGtkThemeMayLoad();
};

void QtEventLoopTest::startsOnQtsOwnLoop()
{
    // Depends on main having made its choice before the application object created the dispatcher.
    QVERIFY(!QAbstractEventDispatcher::instance()->inherits("QEventDispatcherGlib"));
}

void QtEventLoopTest::glibLoopWhereGtkThemeMayLoad_data()
{
    QTest::addColumn<QByteArrayList>("settings");
    QTest::addColumn<bool>("glibStays");

    QTest::newRow("no desktop: Qt's loop") << QByteArrayList{} << false;
    QTest::newRow("GNOME under another name: GLib's")
        << QByteArrayList{"XDG_CURRENT_DESKTOP=ubuntu:GNOME"} << true;
    QTest::newRow("Xfce's session: GLib's") << QByteArrayList{"DESKTOP_SESSION=xfce"} << true;
    QTest::newRow("an old GNOME session: GLib's")
        << QByteArrayList{"GNOME_DESKTOP_SESSION_ID=this-is-deprecated"} << true;
    QTest::newRow("KDE: Qt's loop") << QByteArrayList{"XDG_CURRENT_DESKTOP=KDE"} << false;
    QTest::newRow("sway: Qt's loop") << QByteArrayList{"XDG_CURRENT_DESKTOP=sway"} << false;
    QTest::newRow("GTK's theme named on KDE: GLib's")
        << QByteArrayList{"XDG_CURRENT_DESKTOP=KDE", "QT_QPA_PLATFORMTHEME=gtk3"} << true;
    QTest::newRow("another theme named on GNOME: Qt's loop")
        << QByteArrayList{"XDG_CURRENT_DESKTOP=GNOME", "QT_QPA_PLATFORMTHEME=xdgdesktopportal"} << false;
    QTest::newRow("the user's own setting is kept") << QByteArrayList{"QT_NO_GLIB=yes"} << false;
}

void QtEventLoopTest::glibLoopWhereGtkThemeMayLoad()
{
    QFETCH(QByteArrayList, settings);
    QFETCH(bool, glibStays);

    // Also clears the QT_NO_GLIB that the call in main may have left, which would otherwise look
    // like the user's own choice.
    const Environment restored;
    QByteArray userChoice;
    for (const QByteArray &setting : settings) {
        // Splits at the first equals sign: QT_NO_GLIB=yes has it at index 10, giving the name from
        // the left 10 characters and the value yes from index 11.
        const qsizetype equals = setting.indexOf('=');
        qputenv(setting.left(equals).constData(), setting.mid(equals + 1));
        if (setting.startsWith("QT_NO_GLIB=")) {
            userChoice = setting.mid(equals + 1);
        }
    }
    PreferQtEventLoop();
    // Three outcomes: unset where GLib's loop stays, 1 where Qt's loop is chosen, and the user's
    // own value, such as yes, left untouched.
    const QByteArray expected =
        glibStays ? QByteArray() : (userChoice.isEmpty() ? QByteArray("1") : userChoice);
    QCOMPARE(qgetenv("QT_NO_GLIB"), expected);
}

int main(int argc, char *argv[])
{
    // Has to come before the application object, whose constructor creates the event dispatcher
    // and reads QT_NO_GLIB to pick its kind.
    PreferQtEventLoop(); // as the calculator's main does
    const QCoreApplication app(argc, argv);
    QtEventLoopTest test;
    return QTest::qExec(&test, argc, argv);
}

#include "qt_event_loop_test.moc"
