// Benchmark build only (ZORVIK_NULL_CUES): the cue player with its sound library taken out.
// It stands in for ui/platform/cue_player.cpp so the game can be measured without the
// sound library's share of memory and start-up; its cues do nothing.
#include "ui/platform/cue_player.h"

namespace zorvik {

CuePlayer::~CuePlayer() = default;

SoundEffectCuePlayer::SoundEffectCuePlayer(QObject* parent) : QObject(parent) {}

SoundEffectCuePlayer::~SoundEffectCuePlayer() = default;

void SoundEffectCuePlayer::play(const QString&) {}

} // namespace zorvik
