#pragma once

#include <QString>

// How the window was started and what of it still has to be done. The start runs through the
// change signals of the drive, folder and file lists, which call back into the reading of the
// command line while it runs (see Form1's constructor); these fields let every one of those
// nested calls find out how far the start has come.
struct StartState {
    // The command line still has to be read. Set by Form1_Load and by a drop of several files;
    // ApplyCommandLine clears it before anything else, so the nested calls it sets off read the
    // command line no second time.
    bool bFirstLoad = false;
    // The command line's last index, written by ApplyCommandLine: above 0 the list holds the
    // nLastArg + 1 files of the command line (command-line use, kept for the whole run); 0 or
    // less, the listed folder's files.
    int nLastArg = 0;
    // The drive and folder of the command line's first file, written by ApplyCommandLine in
    // command-line use before it moves the drive and folder lists there.
    QString strDrive;
    QString strPath;
};
