#include <QApplication>
#include <QLabel>

int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    QLabel placeholder("Tolvane");
    placeholder.setWindowTitle("Tolvane v 1.03 11192002");
    placeholder.show();
    return app.exec();
}
