// SPDX-FileCopyrightText: 2026-2027 The Zorvik developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Unit Main: the main window TMainForm with its status area and the board view it owns; its menu
// is built in Main_menu.cpp.
#include "ui/Main.h"

#include "records/best_players.h"
#include "records/cp1251.h"
#include "ui/BPInsert.h"
#include "ui/BPUnit.h"
#include "ui/MultiEnd.h"
#include "ui/Names.h"
#include "ui/Stats.h"
#include "ui/Unit2.h"
#include "ui/WWInsert.h"
#include "ui/accessibility/announcer.h"
#include "ui/accessibility/picture_names.h"
#include "ui/accessibility/status_bar.h"
#include "ui/board_view.h"
#include "ui/escape_closes.h"
#include "ui/pictures.h"
#include "ui/platform/cue_player.h"
#include "ui/platform/help_window.h"
#include "ui/platform/message_boxes.h"
#include "ui/platform/program_font.h"
#include "ui/platform/reader_listeners.h"
#include "ui/platform/sound_cues.h"
#include "ui/widgets/bevels.h"
#include "ui/widgets/pair_progress_bar.h"
#include "ui/widgets/status_label.h"
#include "ui/window_centring.h"

#include <QAction>
#include <QActionGroup>
#include <QApplication>
#include <QCloseEvent>
#include <QEventLoop>
#include <QFrame>
#include <QLabel>
#include <QProgressBar>
#include <QTimer>

#include <chrono>

namespace zorvik {

namespace {

const QColor Silver(192, 192, 192);
const QColor Orange(255, 153, 0);
const QColor Yellow(255, 255, 0);

// Time enough for a reader to take the game's news before a window ends the game.
constexpr std::chrono::milliseconds ReaderCatchUp{400};

QString text(const std::string& utf8) {
    return QString::fromStdString(utf8);
}

QFrame* bevel(QWidget* parent, const char* name, QRect geometry, QFrame::Shape shape) {
    auto* frame = new QFrame(parent);
    frame->setObjectName(name);
    frame->setGeometry(geometry);
    frame->setFrameShape(shape);
    frame->setFrameShadow(QFrame::Sunken);
    return frame;
}

template <class Label> Label* statusLabel(QWidget* parent, const char* name, QPoint at) {
    auto* label = new Label(parent);
    label->setObjectName(name);
    label->setFont(programFont(11, true));
    label->move(at);
    return label;
}

QProgressBar* progressBar(QWidget* parent, const QString& name, QRect geometry) {
    auto* bar = new PairProgressBar(parent);
    bar->setObjectName(name);
    bar->setGeometry(geometry);
    bar->setRange(0, 100);
    bar->setValue(0);
    bar->setTextVisible(false);
    return bar;
}

void showStatusText(QLabel* label, const std::string& value) {
    label->setText(text(value));
    label->adjustSize();
}

void showStatusText(StatusLabel* label, const std::string& value) {
    label->setText(text(value)); // sizes itself to the text
}

} // namespace

TMainForm::TMainForm(MainServices services)
    : services_(std::move(services)), dialogServices_{services_.cues,
                                                      [this] {
                                                          return Sound1 && Sound1->isChecked();
                                                      },
                                                      services_.opener},
      random_(services_.random ? *services_.random : ownRandom_.emplace()),
      game_(*this, random_) {
    setObjectName("MainForm");
    setWindowTitle("Zorvik");
    setWindowIcon(applicationIcon());
    setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                   Qt::WindowSystemMenuHint | Qt::WindowMinimizeButtonHint |
                   Qt::WindowCloseButtonHint | Qt::MSWindowsFixedSizeDialogHint);
    setFont(programFont(11));
    buildControls();
    buildMenu();
    FormCreate();
    setFixedSize(sizeHint());
    centreWithFrameWhenShown(this, Centring::FirstShow);
}

TMainForm::~TMainForm() = default;

void TMainForm::buildControls() {
    auto* client = new QWidget(this);
    client->setObjectName("ClientArea");
    client->setFixedSize(551, 339);
    client->setAutoFillBackground(true);
    QPalette palette = client->palette();
    palette.setColor(QPalette::Window, Silver);
    // Black on the fixed silver whatever the desktop's colours, as a light desktop shows it.
    palette.setColor(QPalette::WindowText, Qt::black);
    client->setPalette(palette);
    setCentralWidget(client);

    Bevel3 = new LeftLineBevel(client);
    Bevel3->setObjectName("Bevel3");
    Bevel3->setGeometry(190, 285, 6, 45);
    Bevel2 = bevel(client, "Bevel2", {5, 285, 541, 46}, QFrame::Box);
    Bevel1 = new TopLineBevel(client);
    Bevel1->setObjectName("Bevel1");
    Bevel1->setGeometry(0, 0, 551, 2);
    // Under the status texts and the pairs bar: what a screen reader finds as one status bar.
    auto* statusBar = new StatusBar(client);
    statusBar->setObjectName("StatusBar");
    statusBar->setGeometry(Bevel2->geometry());
    // The time and the score change with every tick of the clock: they are the cheap labels.
    TimeLabel = statusLabel<StatusLabel>(client, "TimeLabel", {10, 292});
    ImaginesLabel = statusLabel<QLabel>(client, "ImaginesLabel", {200, 312});
    ShotsLabel = statusLabel<QLabel>(client, "ShotsLabel", {10, 312});
    ScoreLabel = statusLabel<StatusLabel>(client, "ScoreLabel", {200, 292});

    DrawGrid1 = new BoardView(game_.state(), client);
    DrawGrid1->move(5, 10);
    DrawGrid1->onRelease([this](MouseButton button, std::optional<CellPos> cell) {
        game_.DrawGrid1MouseUp(button, cell);
        refreshStatus();
    });

    ProgBar = progressBar(client, "ProgBar", {338, 310, 203, 16});
    ProgBar->setAccessibleName("Найдено пар");
    statusBar->hold({TimeLabel, ShotsLabel, ScoreLabel, ImaginesLabel, ProgBar});
    narrator_.emplace(game_, *new Announcer(statusBar));
    // A reader that listens for announcements reads the focused cell again as its card turns:
    // the news leaves that card out, so that it is said once.
    narrator_->readsItself([this]() -> std::optional<int> {
        const std::optional<CellPos> at = DrawGrid1->toldFocus();
        if (!readerHearsAnnouncements() || !at) {
            return std::nullopt;
        }
        return cellIndex(at->column, at->row);
    });
    // A reader speaks the framed card from the board. Orca 43 shows a cell of no table with an
    // empty braille line, so its braille display is shown the card from here, as a text a
    // notification holds for braille alone; a reader that listens for announcements speaks
    // every notification and shows the cell itself, and is not sent it. The flash has a
    // notification of its own: one that followed the game's news on the same one (the board
    // taking the focus back as a dialog closes) would leave a reader still catching up only an
    // empty text to speak, and it takes a second message from the same source so soon for a
    // repeat of the first.
    auto* brailleFlash = new Announcer(statusBar);
    brailleFlash->setObjectName("BrailleFlash");
    DrawGrid1->onFocusMoved([this, brailleFlash](CellPos at) {
        if (readerHearsAnnouncements()) {
            return;
        }
        brailleFlash->showInBraille(cellName(game_.state(), cellIndex(at.column, at.row)) +
                                    QStringLiteral(", ") + cellPlace(at.column, at.row));
    });
    buildMultiPanel();

    PausePanel = new QLabel(text(PauseNotice), client);
    PausePanel->setObjectName("PausePanel");
    PausePanel->setGeometry(180, 120, 185, 41);
    PausePanel->setAlignment(Qt::AlignCenter);
    PausePanel->setFrameStyle(QFrame::Panel | QFrame::Raised);
    PausePanel->setLineWidth(3);
    PausePanel->setAutoFillBackground(true);
    QPalette notice = PausePanel->palette();
    notice.setColor(QPalette::Window, Orange);
    notice.setColor(QPalette::WindowText, Qt::black);
    PausePanel->setPalette(notice);

    Timer1 = services_.clock ? services_.clock : &ownClock_.emplace(this);
    Timer1->setTickHandler([this] { Timer1Timer(); });
    Timer1->start(); // the clock runs from the window's creation

    DrawGrid1->setFocus();
}

void TMainForm::buildMultiPanel() {
    MultiPanel = new RaisedLoweredPanel(centralWidget());
    MultiPanel->setObjectName("MultiPanel");
    MultiPanel->setGeometry(5, 285, 541, 46);
    MultiPanel->setAutoFillBackground(true);
    const QPoint labelAt[] = {{5, 7}, {5, 27}, {275, 7}, {275, 27}};
    const QPoint barAt[] = {{93, 5}, {93, 25}, {363, 5}, {363, 25}};
    for (int k = 0; k < MaxPlayers; ++k) {
        const QString number = QString::number(k + 1);
        lbPlayer[k] = new QLabel(MultiPanel);
        lbPlayer[k]->setObjectName("lbPlayer" + number);
        lbPlayer[k]->setFont(programFont(11, true));
        lbPlayer[k]->setAutoFillBackground(true);
        lbPlayer[k]->move(labelAt[k]);
        ProgBarPlayer[k] = progressBar(MultiPanel, "ProgBar" + number, {barAt[k], QSize(172, 16)});
        ProgBarPlayer[k]->setAccessibleName("Пары игрока " + number);
    }
}

// ---- Creation and close --------------------------------------------------------------------

void TMainForm::FormCreate() {
    settingsFile_.emplace(services_.settingsPath,
                          [this](const std::string& message) { reportError(message); });
    settingsFile_->load(settings_); // a value that fails keeps its default; loading goes on
    Sound1->setChecked(settings_.SoundOn);
    // The random source was seeded from the clock once, where it was made.
    cellBitmap_.emplace(CellPixels, CellPixels, QImage::Format_RGB32);
    DrawGrid1->setCellBitmap(&*cellBitmap_);
    // The game starts with one player, the multi-player panel and the pause notice hidden.
    applyStoredColour();
    New1Click();
}

void TMainForm::createCompanionWindows() {
    // Made on first use, not here: a game that opens no dialog never pays for their widgets
    // and fonts, and start-up is shorter.
    // A reset clears what the file holds at that moment, whatever other instances saved before.
    StatForm.makeWith([this] {
        auto* form = new TStatForm(settings_.stats, this);
        connect(form, &TStatForm::totalsReset, this, [this] { settingsFile_->statisticsReset(); });
        return form;
    });
    BPForm.makeWith([this] {
        auto* form = new TBPForm(settings_.best, settings_.WowText, this);
        connect(form, &TBPForm::tableReset, this, [this] { settingsFile_->bestPlayersReset(); });
        return form;
    });
    BPInsForm.makeWith([this] {
        return new TBPInsForm(settings_.best, *BPForm, dialogServices_, this);
    });
    WWInsForm.makeWith([this] {
        return new TWWInsForm(settings_.best, *BPForm, dialogServices_, this);
    });
    NamesForm.makeWith([this] { return new TNamesForm(game_, this); });
    MultiEndForm.makeWith([this] { return new TMultiEndForm(this); });
    Form2.makeWith([this] { return new TForm2(dialogServices_, this); });
}

void TMainForm::makeAllCompanionWindows() {
    // A companion window is made by its first use.
    const auto use = [](auto& companion) { static_cast<void>(*companion); };
    use(StatForm);
    use(BPForm);
    use(BPInsForm);
    use(WWInsForm);
    use(NamesForm);
    use(MultiEndForm);
    use(Form2);
}

void TMainForm::FormClose() {
    if (closed_) {
        return;
    }
    closed_ = true;
    DrawGrid1->setCellBitmap(nullptr);
    cellBitmap_.reset();
    settings_.SoundOn = Sound1->isChecked();
    settingsFile_->save(settings_);
}

void TMainForm::closeEvent(QCloseEvent* event) {
    FormClose();
    event->accept();
    emit closed();
}

bool TMainForm::event(QEvent* event) {
    if (event->type() == QEvent::WindowUnblocked) {
        // Queued: the handler that ran the dialog may open the next one first.
        QMetaObject::invokeMethod(this, &TMainForm::takeKeyboardBack, Qt::QueuedConnection);
    }
    return QMainWindow::event(event);
}

// When a modal dialog goes, most window managers give the keyboard back to this window. KDE's
// kwin does not when this window was clicked while the dialog was up: it then counts this
// window as the active one already, and the keys reach it only as the window under the
// pointer, which Qt does not count as active, so the shortcuts (F3, Alt+Ф) were dead until the
// next click. The window asks for the keyboard itself.
void TMainForm::takeKeyboardBack() {
    if (isVisible() && !isMinimized() && !isActiveWindow() &&
        QApplication::activeModalWidget() == nullptr) {
        activateWindow();
    }
}

void TMainForm::reportError(const std::string& message) {
    showErrorBox(isVisible() ? this : nullptr, text(utf8FromCp1251(message)));
}

// ---- What the window shows of the game -----------------------------------------------------

bool TMainForm::readerHearsAnnouncements() const {
    return services_.readers != nullptr && services_.readers->hearAnnouncements();
}

void TMainForm::letReaderCatchUp() {
    // Orca 48 presents a window that opens before any notification still waiting in its
    // queue: the last pair's news would follow the window that ends the game. The news goes
    // out first, the window a moment later; a key pressed meanwhile waits for it.
    if (!readerHearsAnnouncements()) {
        return;
    }
    QEventLoop pause;
    QTimer::singleShot(ReaderCatchUp, &pause, &QEventLoop::quit);
    pause.exec(QEventLoop::ExcludeUserInputEvents);
}

void TMainForm::refreshStatus() {
    showStatus();
    narrator_->tell();
}

void TMainForm::showStatus() {
    const StatusArea& status = game_.status();
    const auto show = [](auto* label, const std::string& value) { showStatusText(label, value); };
    show(TimeLabel, status.TimeLabel);
    show(ShotsLabel, status.ShotsLabel);
    show(ScoreLabel, status.ScoreLabel);
    show(ImaginesLabel, status.ImaginesLabel);
    ProgBar->setValue(game_.progress());

    const QColor buttonFace = palette().color(QPalette::Button);
    for (int k = 0; k < MaxPlayers; ++k) {
        show(lbPlayer[k], status.PlayerLabel[k]);
        QPalette labelPalette = lbPlayer[k]->palette();
        // The desktop's button face carries the desktop's button text; the fixed yellow black.
        const bool current = status.PlayerLabelColour[k] == LabelColour::Yellow;
        labelPalette.setColor(QPalette::Window, current ? Yellow : buttonFace);
        labelPalette.setColor(QPalette::WindowText,
                              current ? QColor(Qt::black) : palette().color(QPalette::ButtonText));
        lbPlayer[k]->setPalette(labelPalette);
        ProgBarPlayer[k]->setValue(game_.playerProgress(k + 1));
    }
    MultiPanel->setVisible(game_.multiPanelVisible());
    PausePanel->setVisible(game_.pausePanelVisible());
    Pause1->setEnabled(status.PauseEnabled);
    Pause1->setChecked(game_.pauseChecked());
    playerItems[game_.state().PlayerCount - 1]->setChecked(true);
}

// ---- Commands ------------------------------------------------------------------------------

void TMainForm::New1Click() {
    game_.New1Click();
    narrator_->dealt();
    refreshStatus();
}

void TMainForm::Pause1Click() {
    game_.Pause1Click();
    refreshStatus();
}

void TMainForm::ShowAllCards1Click() {
    game_.ShowAllCards1Click();
    refreshStatus();
}

void TMainForm::Timer1Timer() {
    game_.Timer1Timer();
    // A tick changes the time and the score and nothing else: refreshing only those two
    // labels keeps an idle game's once-a-second work small.
    showStatusText(TimeLabel, game_.status().TimeLabel);
    showStatusText(ScoreLabel, game_.status().ScoreLabel);
}

void TMainForm::One1Click(QAction* sender) {
    const auto item = std::find(playerItems.begin(), playerItems.end(), sender);
    game_.One1Click(static_cast<int>(item - playerItems.begin()) + 1);
    refreshStatus(); // also puts the mark back after a No
}

void TMainForm::BestPlayers1Click() {
    BPForm->clearMarks();
    BPForm->exec();
}

void TMainForm::Statistics1Click() {
    StatForm->exec();
}

void TMainForm::Exit1Click() {
    close();
}

void TMainForm::Sound1Click() {
    // The check mark is the switch; later cues read it.
}

void TMainForm::Blue1Click(QAction* sender) {
    for (size_t k = 0; k < CardBacks.size(); ++k) {
        if (deckItems[k] == sender) {
            game_.setDeckResource(std::string(CardBacks[k].picture));
            settings_.DeckColour = CardBacks[k].colour;
            sender->setChecked(true);
        }
    }
    DrawGrid1->repaintWhole();
}

void TMainForm::Yellow1Click() {
    Blue1Click(deckItems[FallbackBack]);
}

void TMainForm::applyStoredColour() {
    // Exact words only: any other spelling, or an empty value, gives the yellow backs.
    QAction* item = deckItems[FallbackBack];
    for (size_t k = 0; k < CardBacks.size(); ++k) {
        if (settings_.DeckColour == CardBacks[k].colour) {
            item = deckItems[k];
        }
    }
    Blue1Click(item);
}

void TMainForm::QuickHelp1Click() {
    // The help window is made when first asked for: most games never open it.
    if (!Help) {
        Help = new HelpWindow(this);
        closeOnEscape(Help);
    }
    Help->showContents();
}

void TMainForm::About1Click() {
    Form2->showAndRaise();
}

// ---- Host ----------------------------------------------------------------------------------

void TMainForm::repaintBoard() {
    // The status follows once the handler is done (each command refreshes it then), and
    // before any dialog the rules open.
    DrawGrid1->repaintWhole();
}

void TMainForm::playCue(Cue cue) {
    if (Sound1->isChecked()) {
        const std::string_view file = soundFile(cue == Cue::Pair ? SoundCue::Pair : SoundCue::End);
        services_.cues.play(QString::fromLatin1(file.data(), qsizetype(file.size())));
    }
}

void TMainForm::showEndMessage(const std::string& message) {
    showStatus();
    // The message is told as its box gets the keyboard, so that a key pressed on hearing it
    // answers the box, and with the last pair's news: Orca 43 reads only the newer of two
    // messages told close together. Orca 48, which presents the box before news still in its
    // queue, is told the news first, on its own.
    if (readerHearsAnnouncements()) {
        narrator_->tell();
        letReaderCatchUp();
    }
    // The message keeps its single carriage return; a Qt label breaks lines on a line feed.
    showToldMessage(this, text(message).replace('\r', '\n'),
                    [&] { narrator_->tell(text(message).replace('\r', ' ')); });
}

void TMainForm::askPlayerNames() {
    // The deal is told once the names are set, with the name of the first player.
    showStatus();
    NamesForm->exec();
    narrator_->dealt();
}

void TMainForm::addFinishedGame(const FinishedGame& game) {
    settings_.stats.addGame(game.seconds, game.shots, game.score);
}

void TMainForm::recordTest(const FinishedGame& game) {
    refreshStatus();
    const auto report = [this](const std::string& message) { reportError(message); };
    switch (::zorvik::recordTest(settings_.best, game.score, report)) {
    case RecordDialog::NewChampion:
        WWInsForm->offer(game);
        break;
    case RecordDialog::Ranks2To5:
        BPInsForm->offer(game);
        break;
    case RecordDialog::None:
        break;
    }
}

void TMainForm::showResults(const std::vector<PlayerResult>& players) {
    refreshStatus();
    MultiEndForm->showRanking(players); // the earlier game's results go
    letReaderCatchUp();
    MultiEndForm->exec();
}

bool TMainForm::confirmPlayerCountChange() {
    return askYesNo(this, "Это сбросит игру. Продолжить?");
}

void TMainForm::startClock() {
    Timer1->start();
}

void TMainForm::stopClock() {
    Timer1->stop();
}

} // namespace zorvik
