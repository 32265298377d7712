// What a run as root makes in a learner's settings folder stays the
// learner's: folders take the owner of the folder above them.
#include "settings/FileOps.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

using namespace Preferences;

namespace {

constexpr unsigned Learner = 65534; // nobody: stands for the learner whose home root runs in

struct stat Stat(const QString& path)
{
    struct stat st { };
    ::lstat(QFile::encodeName(path).constData(), &st);
    return st;
}

TEST(SettingsOwner, FoldersMadeByRootBelongToWhoeverOwnsTheFolderAbove)
{
    if (::geteuid() != 0) GTEST_SKIP() << "only root can give a folder away";
    QTemporaryDir tmp;
    ASSERT_TRUE(tmp.isValid());
    const QString home = tmp.path() + QStringLiteral("/home");
    ASSERT_TRUE(QDir().mkdir(home));
    ASSERT_EQ(::chown(QFile::encodeName(home).constData(), Learner, Learner), 0);

    const QString folder = home + QStringLiteral("/library/preferences");
    ASSERT_TRUE(FileOps::MakeFolders(folder));
    for (const QString& made : {home + QStringLiteral("/library"), folder}) {
        SCOPED_TRACE(made.toStdString());
        EXPECT_EQ(Stat(made).st_uid, Learner);
        EXPECT_EQ(Stat(made).st_gid, Learner);
    }

    // A file made there, given the owner of the folder it stands in.
    const QString file = folder + QStringLiteral("/note");
    const FileOps::Owner owner = FileOps::OwnerFor(file);
    EXPECT_TRUE(owner.give);
    const int fd = ::open(QFile::encodeName(file).constData(), O_CREAT | O_WRONLY | O_CLOEXEC, 0600);
    ASSERT_GE(fd, 0);
    EXPECT_EQ(FileOps::GiveTo(fd, owner).reason, QString());
    ::close(fd);
    EXPECT_EQ(Stat(file).st_uid, Learner);
}

TEST(SettingsOwner, NothingIsGivenAwayWhereTheOwnerIsThisRuns)
{
    QTemporaryDir tmp;
    ASSERT_TRUE(tmp.isValid());
    const QString folder = tmp.path() + QStringLiteral("/a/b/c");
    ASSERT_TRUE(FileOps::MakeFolders(folder));
    EXPECT_TRUE(QFileInfo(folder).isDir());
    EXPECT_FALSE(FileOps::OwnerFor(folder + QStringLiteral("/file")).give);
    EXPECT_EQ(Stat(folder).st_uid, ::geteuid());

    // A file where a folder must go: refused, nothing made beyond it.
    const QString blocked = tmp.path() + QStringLiteral("/plain");
    QFile plain(blocked);
    ASSERT_TRUE(plain.open(QIODevice::WriteOnly));
    plain.close();
    EXPECT_FALSE(FileOps::MakeFolders(blocked + QStringLiteral("/inside")));
}

} // namespace
