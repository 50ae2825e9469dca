// SPDX-FileCopyrightText: 2026-2027 The Zorvik developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "ui/platform/address_opener.h"
#include "ui/platform/cue_player.h"

#include <QStringList>

namespace zorvik::test {

// Stand in for the sound and the desktop's opener, and note what they were asked for.
class RecordingCues final : public CuePlayer {
public:
    void play(const QString& bareFileName) override { played.append(bareFileName); }
    QStringList played;
};

class RecordingOpener final : public AddressOpener {
public:
    void open(const QString& address) override { opened.append(address); }
    QStringList opened;
};

} // namespace zorvik::test
