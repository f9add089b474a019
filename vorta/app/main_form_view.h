#pragma once
// The thin Qt view of "Vorta Home Page": it shows the controller's state and passes clicks, keys
// and menu commands to it. Widgets carry the controls' names as object names.

#include <QMainWindow>
#include <map>
#include <string>

#include "vorta/app/main_form.h"

class QAction;
class QCheckBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QMenu;
class QPlainTextEdit;
class QPushButton;

namespace vorta {

class MainFormView : public QMainWindow {
public:
    explicit MainFormView(TMainForm& form, QWidget* parent = nullptr);

    // Shows the controller's state again.
    void refresh();
    QAction* action(const std::string& id) const;

protected:
    void closeEvent(QCloseEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void buildMenus();
    void addItems(QMenu* menu, const std::vector<MenuItem>& items);
    QCheckBox* checkBox(CheckBox& box, const char* name, QWidget* parent);
    QLineEdit* editBox(EditBox& box, const char* name, QWidget* parent);
    QListWidget* listBox(ListBox& list, const char* name, QWidget* parent, bool checkable = false);
    void showMemo();
    void run(const std::function<void()>& action);

    TMainForm& form_;
    QPlainTextEdit* memo_ = nullptr;
    QGroupBox* runOptions_ = nullptr;
    QPushButton* globalScenarios_ = nullptr;
    std::map<QCheckBox*, CheckBox*> checks_;
    std::map<QLineEdit*, EditBox*> edits_;
    std::map<QListWidget*, ListBox*> lists_;
    std::map<QLabel*, Control*> labels_;
    std::map<std::string, QAction*> actions_;
    std::map<std::string, QMenu*> menus_;
};

}  // namespace vorta
