#include "ui/shell/AppInfo.h"

#include <QApplication>
#include <QFont>
#include <QPalette>
#include <QScreen>
#include <QStyleFactory>

namespace AppInfo {
const char* const Title = "Quorel Spanish";

void ApplyLook(QApplication& app)
{
    // Every window without a title of its own (the message dialogs) is
    // named for the program, never for its executable.
    app.setApplicationDisplayName(QString::fromLatin1(Title));
    app.setStyle(QStyleFactory::create(QStringLiteral("Fusion")));

    QPalette p;
    const QColor window(0xF2, 0xF2, 0xF2);
    const QColor text(0, 0, 0);
    p.setColor(QPalette::Window, window);
    p.setColor(QPalette::WindowText, text);
    p.setColor(QPalette::Base, Qt::white);
    p.setColor(QPalette::AlternateBase, QColor(0xF7, 0xF7, 0xF7));
    p.setColor(QPalette::Text, text);
    p.setColor(QPalette::PlaceholderText, QColor(0x80, 0x80, 0x80));
    p.setColor(QPalette::Button, QColor(0xE6, 0xE6, 0xE6));
    p.setColor(QPalette::ButtonText, text);
    p.setColor(QPalette::BrightText, Qt::white);
    p.setColor(QPalette::Highlight, QColor(0x30, 0x8C, 0xE8));
    p.setColor(QPalette::HighlightedText, Qt::white);
    p.setColor(QPalette::ToolTipBase, QColor(0xFF, 0xFB, 0xBA));
    p.setColor(QPalette::ToolTipText, text);
    p.setColor(QPalette::Link, QColor(0, 0x60, 0xC0));
    p.setColor(QPalette::Light, Qt::white);
    p.setColor(QPalette::Midlight, QColor(0xE0, 0xE0, 0xE0));
    p.setColor(QPalette::Mid, QColor(0xA0, 0xA0, 0xA0));
    p.setColor(QPalette::Dark, QColor(0x80, 0x80, 0x80));
    p.setColor(QPalette::Shadow, QColor(0x40, 0x40, 0x40));
    const QColor grey(0x99, 0x99, 0x99);
    p.setColor(QPalette::Disabled, QPalette::WindowText, grey);
    p.setColor(QPalette::Disabled, QPalette::Text, grey);
    p.setColor(QPalette::Disabled, QPalette::ButtonText, grey);
    app.setPalette(p);

    // The text size is given in points, at the size that draws TextPixels on
    // the screen: the toolkit's own dialogs scale the default font by its
    // point size (the page preview of Print > Properties draws its sample at
    // a quarter of it), which a font given in pixels does not have.
    const QScreen* screen = QGuiApplication::primaryScreen();
    const qreal dpi = screen && screen->logicalDotsPerInchY() > 0 ? screen->logicalDotsPerInchY() : 96.0;
    QFont f(QStringLiteral("DejaVu Sans"));
    f.setPointSizeF(TextPixels * 72.0 / dpi);
    app.setFont(f);
}
} // namespace AppInfo
