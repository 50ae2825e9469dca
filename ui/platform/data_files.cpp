// SPDX-FileCopyrightText: 2026-2027 The Zorvik developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/platform/data_files.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>

namespace zorvik {
namespace {

// The ".." test matches anywhere in the name, so "a..b" is refused as well as "..", while
// "Pop1.wav" passes.
bool isBareName(const QString& name) {
    return !name.isEmpty() && !name.contains(u'/') && !name.contains(u'\\') &&
           !name.contains(u'\0') && !name.contains(QStringLiteral("..")) && name != u'.';
}

} // namespace

QString findDataFile(const QString& bareName) {
    if (!isBareName(bareName)) {
        return {};
    }
    const QString folders[] = {QDir::currentPath(), QStringLiteral(ZORVIK_DATA_DIR),
                               QCoreApplication::applicationDirPath()};
    for (const QString& folder : folders) {
        // QDir takes an empty path as the current directory, which would be searched out of its
        // turn.
        if (folder.isEmpty()) {
            continue;
        }
        const QFileInfo candidate(QDir(folder), bareName);
        // A directory of that name does not count, so the search goes on to the next folder.
        if (candidate.isFile()) {
            return candidate.absoluteFilePath();
        }
    }
    return {};
}

} // namespace zorvik
