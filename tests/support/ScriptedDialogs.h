#pragma once
// Dialogs answered from queues, with every box recorded: the tests put them in place with setDialogs.
#include "platform/Dialogs.h"

#include <QString>
#include <QStringList>
#include <deque>
#include <functional>
#include <optional>
#include <vector>

namespace platform {

class ScriptedDialogs : public Dialogs {
  public:
    std::deque<std::optional<QString>> fileAnswers; // for openFile and saveFile, in order
    std::deque<QStringList> filesAnswers;           // for openFiles; none left: cancelled
    std::deque<int> filterAnswers;                  // the pair each saveFile chooses; none left: the first
    std::deque<bool> printAnswers;                  // for print; an empty queue cancels
    std::function<void(QPrinter &)> onPrint;        // called for a confirmed print (set the output file)
    std::function<void(const BoxRecord &)> onBox;   // called while a box is "open"
    std::vector<BoxRecord> boxes;
    std::vector<QString> fileFilters; // the filter of each file dialog asked
    std::vector<QString> proposedNames;
    std::vector<QString> folders; // the folder each file dialog opened in
    // Each box takes the activation while it is open and the window system hands it back afterwards, as
    // on a desktop with a window manager.
    bool takesActivation = false;

    std::optional<QString> openFile(QWidget *parent, const QString &filter, const QString &folder) override;
    QStringList openFiles(QWidget *parent, const QString &filter, const QString &folder) override;
    std::optional<SaveChoice> saveFile(QWidget *parent, const QString &filter,
                                       const QStringList &defaultSuffixes, const QString &proposedName,
                                       const QString &folder) override;
    bool print(QWidget *parent, QPrinter &printer) override;
    void messageBox(BoxKind kind, const QString &caption, const QString &text) override;

  private:
    std::optional<QString> nextFileAnswer(const QString &defaultSuffix);
};

} // namespace platform
