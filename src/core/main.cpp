// ORVA entry point.
#include <QApplication>
#include <QMainWindow>

// The QApplication must exist before any widget is created.
int main(int argc, char** argv) {
    QApplication app(argc, argv);
    QMainWindow w;
    w.setWindowTitle("ORVA");
    w.resize(800, 600);
    w.show();
    return app.exec();
}
