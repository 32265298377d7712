// The floor for any window that shows text: one label and one line edit in
// the program's style and font, shown at the program's size. What it costs
// to come up (fonts, style, the accessibility bridge) no window can avoid.
#include <QApplication>
#include <QFont>
#include <QLabel>
#include <QLineEdit>
#include <QStyleFactory>
#include <QVBoxLayout>
#include <QWidget>

int main(int argc, char* argv[])
{
    QApplication app(argc, argv);
    app.setStyle(QStyleFactory::create(QStringLiteral("Fusion")));
    QFont f(QStringLiteral("DejaVu Sans"));
    f.setPixelSize(14);
    app.setFont(f);
    QWidget w;
    w.setWindowTitle(QStringLiteral("Floor"));
    auto* layout = new QVBoxLayout(&w);
    layout->addWidget(new QLabel(QStringLiteral("Escribe el verbo:"), &w));
    layout->addWidget(new QLineEdit(&w));
    w.resize(800, 578);
    w.show();
    return app.exec();
}
