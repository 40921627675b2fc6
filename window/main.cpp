#include "platform/ProgramArguments.h"
#include "platform/Volumes.h"
#include "window/Form1.h"
#include "window/MessageBoxPresenter.h"
#include "window/Translations.h"

#include <QApplication>
#include <QDir>

int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    app.setApplicationName("tolvane");
    InstallTranslations(app, TranslationsFolder());
    const QStringList arguments = ProgramArguments(argc, argv);

    MessageBoxPresenter messages;
    Form1 form({MountedVolumes(), QDir::currentPath(), arguments}, messages);
    messages.SetParent(&form);
    form.Form1_Load();
    form.show();
    return app.exec();
}
