#include "settings/Preferences.h"

#include <QDir>

namespace Preferences {

namespace {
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
    return HomeFolder() + QStringLiteral("/library/preferences/com.spanish.quorel.preferences");
}

void SetWindowGeometrySource(std::function<QRect()> source)
{
    windowGeometrySource() = std::move(source);
}

void ReadPreferences()
{
    EnterOptions = true;
    Init();
}

void WritePreferences()
{
}

} // namespace Preferences
