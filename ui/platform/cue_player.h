#pragma once

#include <QObject>
#include <QPointer>
#include <QString>

#include <map>

class QSoundEffect;

namespace zorvik {

// Plays one sound cue by its bare file name ("Pop1.wav"), asynchronously. Whether cues are
// wanted at all (the sound switch) is the caller's test, not the player's.
class CuePlayer {
public:
    virtual ~CuePlayer();
    virtual void play(const QString& bareFileName) = 0;
};

// The desktop's sound: a new cue stops the one sounding and starts from its beginning; a
// missing file gives the desktop's bell; without an audio device nothing is heard and nothing
// is reported. Never waits for a sound.
//
// Each file keeps its own QSoundEffect, loaded once. Loading is asynchronous, so switching
// the source of a single effect would make every cue wait for a reload and let a late
// "loaded" of one file start a cue that was already replaced. With one loaded effect per
// file a repeated cue restarts at once (stop, play), and only the newest request may start
// when a load finishes. There are three cues, so the cache stays tiny.
class SoundEffectCuePlayer final : public QObject, public CuePlayer {
    Q_OBJECT
public:
    explicit SoundEffectCuePlayer(QObject* parent = nullptr);
    ~SoundEffectCuePlayer() override;

    void play(const QString& bareFileName) override;

private:
    QSoundEffect* effectFor(const QString& path);
    void onStatusChanged(QSoundEffect* effect);
    void stopCurrent();
    void dropFromCache(QSoundEffect* effect);

    std::map<QString, QSoundEffect*> effects_; // by absolute path; children of this object
    QPointer<QSoundEffect> current_;           // the cue sounding, or waiting for its load
    bool startWhenLoaded_ = false;
};

} // namespace zorvik
