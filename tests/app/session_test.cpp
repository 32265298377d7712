// The real program in a desktop session, on a private X server, under a
// small session manager of the test's own (session_manager.cpp): the
// session manager going away leaves the program running as if none had
// been there; a save request and then the session's end end it with no
// question, the learner's last change kept.

#include "XServerRun.h"

#include "settings/Preferences.h"
#include "settings/SettingsCodec.h"

#include <QCoreApplication>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <memory>

namespace {

// The settings file under the home folder, decoded; null when there is
// none that reads whole.
std::unique_ptr<Preferences::SavedSettings> SettingsIn(const QString& home)
{
    Preferences::SetHomeFolder(home);
    QFile file(Preferences::PreferencesFilePath());
    Preferences::SetHomeFolder(QString());
    auto saved = std::make_unique<Preferences::SavedSettings>();
    if (!file.open(QIODevice::ReadOnly)
        || Preferences::Decode(file.readAll(), *saved) == Preferences::DecodeStatus::Damaged)
        return nullptr;
    return saved;
}

// The test's session manager, driven a word at a time.
class SessionManager {
public:
    ~SessionManager()
    {
        if (p_.state() == QProcess::NotRunning) return;
        p_.closeWriteChannel();
        if (!p_.waitForFinished(TestTime::Ms(3000))) p_.kill();
        p_.waitForFinished(TestTime::Ms(3000));
    }

    // Started and listening; its address, "" where it did not start.
    QString Start()
    {
        p_.setProgram(QStringLiteral(QUOREL_SESSION_MANAGER));
        p_.start();
        if (!p_.waitForStarted(TestTime::Ms(5000))) return QString();
        const QByteArray line = NextLine();
        return line.startsWith("address ") ? QString::fromUtf8(line.mid(8)) : QString();
    }

    void Tell(const char* word)
    {
        p_.write(QByteArray(word) + '\n');
        p_.waitForBytesWritten(TestTime::Ms(3000));
    }

    // Waits for the line the session manager reports next; "" where none
    // came in time or it ended.
    QByteArray NextLine(int timeoutMs = 10000)
    {
        QElapsedTimer t;
        t.start();
        while (!p_.canReadLine()) {
            if (p_.state() == QProcess::NotRunning || t.elapsed() > TestTime::Ms(timeoutMs)) return QByteArray();
            p_.waitForReadyRead(100);
        }
        return p_.readLine().trimmed();
    }

    bool Ends() { return p_.waitForFinished(TestTime::Ms(5000)); }

private:
    QProcess p_;
};

class InASession : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(x.Start()) << "the X server did not start";
        ASSERT_TRUE(home.isValid());
        XServerRun::WriteSettings(home.path());
        const QString address = manager.Start();
        ASSERT_FALSE(address.isEmpty()) << "the session manager did not start";
        env = x.Environment();
        env.insert(QStringLiteral("HOME"), home.path());
        env.insert(QStringLiteral("SESSION_MANAGER"), address);
        QElapsedTimer since;
        ASSERT_TRUE(XServerRun::StartProgram(x, program, env, since));
        ASSERT_EQ(manager.NextLine(), QByteArray("registered")) << "the program did not join the session";
        TestTime::WaitFor([&] { return (w = x.FindWindow(QStringLiteral("Quorel Spanish"))) != 0; }, 8000);
        ASSERT_NE(w, 0u);
        ASSERT_TRUE(x.Ping(w)) << "the program did not answer";
        // A change the file keeps, taken by the program but not yet saved.
        x.Move(w, 200, 150);
        ASSERT_TRUE(x.Ping(w)) << "the program did not answer";
    }

    void TearDown() override
    {
        if (program.state() != QProcess::NotRunning) {
            program.kill();
            program.waitForFinished(TestTime::Ms(5000));
        }
    }

    bool KeptTheMove()
    {
        const auto saved = SettingsIn(home.path());
        return saved && saved->FormLeft == 200 && saved->FormTop == 150;
    }

    XServer x;
    QTemporaryDir home;
    SessionManager manager;
    QProcessEnvironment env;
    QProcess program;
    xcb_window_t w = 0;
};

// The session manager killed: the program runs on and closes as ever, the
// change saved.
TEST_F(InASession, TheSessionManagerGoneLeavesTheProgramRunning)
{
    manager.Tell("quit");
    ASSERT_TRUE(manager.Ends());
    // Two answers: the program has been through its events at least once
    // since the connection could be seen broken.
    EXPECT_TRUE(x.Ping(w)) << "the program did not answer after the session manager went";
    EXPECT_TRUE(x.Ping(w)) << "the program did not answer after the session manager went";
    ASSERT_EQ(program.state(), QProcess::Running) << program.readAll().constData();
    x.RequestClose(w);
    ASSERT_TRUE(program.waitForFinished(TestTime::Ms(8000))) << "the program did not close";
    EXPECT_EQ(program.exitStatus(), QProcess::NormalExit);
    EXPECT_EQ(program.exitCode(), 0);
    EXPECT_TRUE(KeptTheMove());
}

// The save before a logout, then the session's end: the program saves,
// answers, and ends when told, with no question.
TEST_F(InASession, TheSessionsEndEndsTheProgram)
{
    manager.Tell("save");
    ASSERT_EQ(manager.NextLine(), QByteArray("saved 1"));
    EXPECT_TRUE(KeptTheMove()) << "the save request did not save";
    manager.Tell("die");
    ASSERT_TRUE(program.waitForFinished(TestTime::Ms(8000))) << "the program did not end";
    EXPECT_EQ(program.exitStatus(), QProcess::NormalExit);
    EXPECT_EQ(program.exitCode(), 0) << program.readAll().constData();
    EXPECT_TRUE(KeptTheMove());
}

} // namespace

int main(int argc, char** argv) { return XServerRun::RunAllTests(argc, argv); }
