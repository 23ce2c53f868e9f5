#pragma once

#include "appcontext.h"

// The context of a real run: the user's folders, the program's own folder and the place of its
// settings file.
AppContext platformContext(Prompter &prompter);

// Where an installed program lives: the folder `cmake --install` puts the executables in, and the
// program's data folder seen from there (which holds the Help pages).
struct InstallPlace
{
    QString binFolder;
    QString dataFromBin;
};

// Whether the program in this folder is an installed copy: it runs from the folder it was
// installed to, or from the bin folder of another installed tree (a package made from a build
// configured for another prefix), which holds the Help pages in its data folder.
bool isInstalledCopy(const QString &programFolder, const InstallPlace &installed);

// Settings.ini of an installed copy is always in the user's configuration folder. A portable copy
// (a build folder, or a folder that already holds a Settings.ini) keeps it beside itself while it
// can write it there, and falls back on the configuration folder otherwise. The configuration
// folder is made when it is chosen.
QString settingsFilePath(const QString &programFolder, const InstallPlace &installed,
                         const QString &configFolder);
// The same for this build's install place and the user's configuration folder.
QString settingsFilePath(const QString &programFolder);
