#include "ui/platform/cue_player.h"

#include "ui/platform/data_files.h"

#include <QApplication>
#include <QSoundEffect>
#include <QUrl>

namespace zorvik {
namespace {

// Far more than the program's three cues; only a guard against unbounded growth.
constexpr std::size_t maxCachedEffects = 8;

} // namespace

CuePlayer::~CuePlayer() = default;

SoundEffectCuePlayer::SoundEffectCuePlayer(QObject* parent) : QObject(parent) {}

SoundEffectCuePlayer::~SoundEffectCuePlayer() = default;

void SoundEffectCuePlayer::play(const QString& bareFileName) {
    stopCurrent();
    const QString path = findDataFile(bareFileName);
    if (path.isEmpty()) {
        QApplication::beep();
        return;
    }
    QSoundEffect* effect = effectFor(path);
    current_ = effect;
    switch (effect->status()) {
    case QSoundEffect::Ready:
        // Never asks isPlaying(): without a sound server it may stay true for good.
        effect->stop();
        effect->play();
        break;
    case QSoundEffect::Error:
        dropFromCache(effect);
        QApplication::beep();
        break;
    case QSoundEffect::Null:
    case QSoundEffect::Loading:
        startWhenLoaded_ = true;
        break;
    }
}

QSoundEffect* SoundEffectCuePlayer::effectFor(const QString& path) {
    if (const auto found = effects_.find(path); found != effects_.end()) {
        return found->second;
    }
    if (effects_.size() >= maxCachedEffects) {
        for (auto& entry : effects_) {
            entry.second->deleteLater();
        }
        effects_.clear();
    }
    auto* effect = new QSoundEffect(this);
    connect(effect, &QSoundEffect::statusChanged, this,
            [this, effect] { onStatusChanged(effect); });
    effect->setSource(QUrl::fromLocalFile(path));
    effects_.emplace(path, effect);
    return effect;
}

void SoundEffectCuePlayer::onStatusChanged(QSoundEffect* effect) {
    // A load that finishes after a newer cue was asked for must not start the old one.
    if (effect != current_ || !startWhenLoaded_) {
        if (effect->status() == QSoundEffect::Error) {
            dropFromCache(effect);
        }
        return;
    }
    switch (effect->status()) {
    case QSoundEffect::Ready:
        startWhenLoaded_ = false;
        effect->play();
        break;
    case QSoundEffect::Error:
        // A file that is there but cannot be played is treated like a missing one.
        startWhenLoaded_ = false;
        dropFromCache(effect);
        QApplication::beep();
        break;
    case QSoundEffect::Null:
    case QSoundEffect::Loading:
        break;
    }
}

void SoundEffectCuePlayer::stopCurrent() {
    startWhenLoaded_ = false;
    if (current_) {
        current_->stop();
    }
    current_ = nullptr;
}

void SoundEffectCuePlayer::dropFromCache(QSoundEffect* effect) {
    for (auto entry = effects_.begin(); entry != effects_.end(); ++entry) {
        if (entry->second == effect) {
            effects_.erase(entry);
            break;
        }
    }
    if (effect == current_) {
        current_ = nullptr;
    }
    // Later, not now: this may run inside the effect's own signal.
    effect->deleteLater();
}

} // namespace zorvik
