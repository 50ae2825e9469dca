#pragma once

// Unit MultiEnd: the results dialog TMultiEndForm ("Результаты"), the players ranked by the
// pairs they found.

#include <QDialog>

class QLabel;
class QListWidget;

namespace zorvik {

class TSPCButton;

// "Результаты": the players of a finished multi-player game by pairs found.
class TMultiEndForm : public QDialog {
    Q_OBJECT
public:
    explicit TMultiEndForm(QWidget* parent);

    void clearResults();
    // Puts one player above the first entry with strictly fewer pairs, else at the bottom, so
    // players with equal counts keep the order in which they were added.
    void InsertResult(const QString& name, int pairs);

    QLabel* Label1;
    QListWidget* NameList;
    QListWidget* ScoreList;
    TSPCButton* SPCButton1;

private:
    void SPCButton1Click();
};

} // namespace zorvik
