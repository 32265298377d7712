// Reading and writing the settings file under the home folder; the byte
// layout itself lives in SettingsCodec.
#include "settings/Preferences.h"
#include "settings/SettingsCodec.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <QStringList>
#include <memory>

namespace Preferences {

namespace {
const QString LibraryFolder = QStringLiteral("library");
const QString PreferencesFolder = QStringLiteral("preferences");
const QString FileName = QStringLiteral("com.spanish.quorel.preferences");

QString& homeOverride()
{
    static QString folder;
    return folder;
}

std::function<QRect()>& windowGeometrySource()
{
    static std::function<QRect()> source;
    return source;
}

QString settingsFolder()
{
    return HomeFolder() + QLatin1Char('/') + LibraryFolder + QLatin1Char('/') + PreferencesFolder;
}

void firstRun()
{
    EnterOptions = true;
    Init();
}

struct Notice {
    QString message;
    QString explanation;
};

Notice& pendingNotice()
{
    static Notice notice;
    return notice;
}

// Moves a damaged settings file aside so that nothing in it is lost: as
// "<name>.damaged", or "<name>.damaged-2", "-3"... beside earlier copies,
// never over one. The copy's path, or "" when none could be made.
QString keepDamaged(const QString& path)
{
    for (int n = 1; n < 10000; ++n) {
        QString kept = path + QStringLiteral(".damaged");
        if (n > 1) kept += QLatin1Char('-') + QString::number(n);
        const QFileInfo there(kept);
        if (there.exists() || there.isSymLink())
            continue;
        if (QFile::rename(path, kept) || QFile::copy(path, kept))
            return kept;
        return QString();
    }
    return QString();
}

QString quotedNames(const QStringList& names)
{
    constexpr int Shown = 5;
    QStringList quoted;
    for (const QString& name : names.mid(0, Shown))
        quoted << QLatin1Char('"') + name.trimmed() + QLatin1Char('"');
    QString text = quoted.join(QStringLiteral(", "));
    if (names.size() > Shown)
        text += QStringLiteral(" and %1 more").arg(names.size() - Shown);
    return text;
}

// The learner's message about a damaged settings file: what was kept, what
// was left out, and where the copy of the file is.
Notice DamagedNotice(const DecodeReport& found, const QString& copy)
{
    const QString cr(QChar(13));
    QStringList lines;
    lines << (found.settingsWhole
                  ? QStringLiteral("Your settings were read and kept.")
                  : QStringLiteral("Your settings could not all be read; the rest are back to their first-run values."));
    if (found.listsKept == 1)
        lines << QStringLiteral("1 custom list was kept.");
    else if (found.listsKept > 1)
        lines << QStringLiteral("%1 custom lists were kept.").arg(found.listsKept);
    const int lost = int(found.listsLeftOut.size());
    if (lost > 0)
        lines << (lost == 1 ? QStringLiteral("The custom list %1 could not be read whole and was left out.")
                            : QStringLiteral("The custom lists %1 could not be read whole and were left out."))
                     .arg(quotedNames(found.listsLeftOut));
    if (!found.namesWhole)
        lines << (lost > 0 ? QStringLiteral("Any custom lists after these could not be read.")
                           : QStringLiteral("Any custom lists in it could not be read."));
    if (copy.isEmpty())
        lines << QStringLiteral("No copy of the damaged file could be kept.");
    else
        lines << QStringLiteral("A copy of the damaged file was kept as:") + cr + copy;
    return {QStringLiteral("The settings file was damaged"), lines.join(cr)};
}
} // namespace

void SetHomeFolder(const QString& folder)
{
    homeOverride() = folder;
}

QString HomeFolder()
{
    return homeOverride().isEmpty() ? QDir::homePath() : homeOverride();
}

QString PreferencesFilePath()
{
    return settingsFolder() + QLatin1Char('/') + FileName;
}

void SetWindowGeometrySource(std::function<QRect()> source)
{
    windowGeometrySource() = std::move(source);
}

void ReadPreferences()
{
    pendingNotice() = Notice();
    const QString path = PreferencesFilePath();
    const QFileInfo info(path);
    if (!info.exists() || info.isDir()) {
        firstRun();
        return;
    }

    QFile file(path);
    QByteArray bytes;
    bool readOk = file.open(QIODevice::ReadOnly);
    if (readOk) {
        bytes = file.readAll();
        readOk = file.error() == QFileDevice::NoError;
        file.close();
    }

    auto saved = std::make_unique<SavedSettings>();
    if (readOk && Decode(bytes, *saved) != DecodeStatus::Damaged) {
        EnterOptions = false;
        Apply(*saved);
        nCustomLists = CountNamedLists(CustomListNames);
        return;
    }

    // Damaged (cut short, or unreadable): every setting and list read whole
    // is kept over the first-run values; the file itself is kept aside and
    // the learner told once. Without the settings the overview asks for them.
    Init();
    Capture(*saved);
    saved->PrintIdx = 0;
    saved->CustomListSelected = false;
    saved->CustomListNo = -1;
    saved->CustomListNames.fill(QString());
    for (auto& list : saved->CustomLists)
        list.fill(false);
    DecodeReport found;
    found.settingsWhole = found.namesWhole = false;
    if (readOk)
        Decode(bytes, *saved, &found);
    Apply(*saved);
    nCustomLists = CountNamedLists(CustomListNames);
    EnterOptions = !found.settingsWhole;
    const Notice notice = DamagedNotice(found, keepDamaged(path));
    pendingNotice() = notice;
}

bool TakeReadNotice(QString& message, QString& explanation)
{
    Notice& notice = pendingNotice();
    if (notice.message.isEmpty())
        return false;
    message = notice.message;
    explanation = notice.explanation;
    notice = Notice();
    return true;
}

void WritePreferences()
{
    if (!ProgramOK)
        return;
    // The home folder must exist; the two folders under it are made when
    // missing, or nothing would ever be saved on a new machine.
    if (!QDir(HomeFolder()).exists() || !QDir().mkpath(settingsFolder()))
        return;

    if (windowGeometrySource()) {
        const QRect g = windowGeometrySource()();
        FormHeight = g.height();
        FormWidth = g.width();
        FormTop = g.y();
        FormLeft = g.x();
    }

    auto saved = std::make_unique<SavedSettings>();
    Capture(*saved);
    const QByteArray bytes = Encode(*saved);

    // Written beside the old file and renamed over it only when complete,
    // so a failed write keeps the previous settings.
    QSaveFile file(PreferencesFilePath());
    if (!file.open(QIODevice::WriteOnly))
        return;
    if (file.write(bytes) != bytes.size()) {
        file.cancelWriting();
        return;
    }
    file.commit();
}

} // namespace Preferences
