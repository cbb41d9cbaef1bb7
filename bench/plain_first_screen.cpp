// A second floor for scripts/startup: the program's first screen built from
// plain Qt Widgets with no program code behind it. A grey backdrop over the
// screen and, above it, a window with the welcome, the title, four buttons
// with a painted flag each and a line of text. An empty window paints no
// text and covers no screen, so it leaves out costs that any program showing
// these two windows pays: the fonts and the backdrop's picture.
#include <QApplication>
#include <QGroupBox>
#include <QLabel>
#include <QPainter>
#include <QPixmap>
#include <QPushButton>
#include <QScreen>
#include <QVBoxLayout>

namespace {

QPixmap flag(const QColor& left, const QColor& right)
{
    QPixmap pixmap(32, 20);
    QPainter p(&pixmap);
    p.fillRect(0, 0, 16, 20, left);
    p.fillRect(16, 0, 16, 20, right);
    return pixmap;
}

} // namespace

int main(int argc, char* argv[])
{
    QApplication app(argc, argv);

    QWidget backdrop;
    backdrop.setWindowTitle(QStringLiteral("Backdrop"));
    QPalette grey = backdrop.palette();
    grey.setColor(QPalette::Window, QColor(0xd4, 0xd0, 0xc8));
    backdrop.setPalette(grey);
    backdrop.setAutoFillBackground(true);
    if (const QScreen* screen = QGuiApplication::primaryScreen())
        backdrop.setGeometry(screen->availableGeometry());
    backdrop.setWindowState(Qt::WindowMaximized);
    backdrop.show();

    QWidget window;
    window.setWindowTitle(QStringLiteral("First screen"));
    auto* welcome = new QLabel(QStringLiteral("Welcome to"), &window);
    auto* title = new QLabel(QStringLiteral("TETRAQUIZ ENGLISH"), &window);
    QFont big = title->font();
    big.setPointSizeF(big.pointSizeF() * 2);
    big.setBold(true);
    title->setFont(big);
    auto* frame = new QGroupBox(QStringLiteral("Please select the working language:"), &window);
    auto* column = new QVBoxLayout(frame);
    const QColor colours[][2] = {{Qt::white, Qt::red}, {Qt::red, Qt::green}, {Qt::yellow, Qt::red}, {Qt::blue, Qt::white}};
    const char* names[] = {"English", "Magyar", "Español", "Français"};
    for (int k = 0; k < 4; ++k) {
        auto* button = new QPushButton(QIcon(flag(colours[k][0], colours[k][1])), QString::fromUtf8(names[k]), frame);
        button->setIconSize(QSize(32, 20));
        column->addWidget(button);
    }
    auto* note = new QLabel(QStringLiteral("Deutsch: not available in this version."), frame);
    note->setWordWrap(true);
    column->addWidget(note);
    auto* layout = new QVBoxLayout(&window);
    layout->addWidget(welcome);
    layout->addWidget(title);
    layout->addWidget(frame);
    window.show();
    return app.exec();
}
