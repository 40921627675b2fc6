#pragma once

// Makes assistive tools announce the drive list by its accessible name ("Drive") and its drive
// as its value. Qt's own interface for a combo box on this platform gives the current text as
// its name and expects a label beside it, which the drive list has not. Called once before the
// first drive list is shown; later calls do nothing.
void InstallDriveListAccessibility();
