// The floor of the start-up benchmark: a bare Qt Widgets program, built with the program's
// flags, that shows one window with one text label and ends as the start-up probe does.
#include <QApplication>
#include <QLabel>
#include <QWidget>
#include <cstdlib>

int main(int argc, char** argv) {
    QApplication application(argc, argv);
    QWidget window;
    window.resize(560, 330);
    QLabel label(QStringLiteral("Welcome to the program"), &window);
    label.move(20, 20);
    window.show();
    QApplication::processEvents();
    std::_Exit(0);
}
