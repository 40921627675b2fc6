#include "platform/LargeBlocks.h"
#include "platform/ProgramArguments.h"
#include "platform/ProgramOptions.h"
#include "platform/StartFolder.h"
#include "platform/Volumes.h"
#include "window/Form1.h"
#include "window/MessageBoxPresenter.h"
#include "window/Translations.h"

#include <QApplication>

#include <cstdio>

int main(int argc, char* argv[]) {
    // The options are read from the exact bytes before Qt sees any: Qt would take a file named
    // like one of its own options (-style, -reverse) for that option, and the help and version
    // need no display.
    const ProgramOptions options = ParseProgramOptions(ProgramArguments(argc, argv));
    // Qt gets no argument of the user's: its settings come from its environment variables.
    int qtArgc = 1;
    if (options.action != ProgramOptions::Action::ShowWindow) {
        // Read again with the user's language loaded; a core application needs no display.
        QCoreApplication core(qtArgc, argv);
        InstallTranslations(core, TranslationsFolder());
        const ProgramOptions printed = ParseProgramOptions(ProgramArguments(argc, argv));
        const bool refused = printed.action == ProgramOptions::Action::Refuse;
        std::fputs(printed.output.toLocal8Bit().constData(), refused ? stderr : stdout);
        return refused ? 1 : 0;
    }

    GiveLargeBlocksBackWhenFreed();
    QApplication app(qtArgc, argv);
    app.setApplicationName("tolvane");
    // Wayland compositors and software centres match the window to its entry by this id.
    app.setDesktopFileName("io.github.tolvane.Tolvane");
    InstallTranslations(app, TranslationsFolder());

    MessageBoxPresenter messages;
    const StartFolder start = CurrentStartFolder();
    Form1 form({MountedVolumes(), start.path, options.files, start.refusal}, messages);
    messages.SetParent(&form);
    form.Form1_Load();
    form.show();
    return app.exec();
}
