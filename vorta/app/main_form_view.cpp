/*
 * Builds Qt widgets over a controller that holds the state, and keeps the two in step. The
 * constructor makes the widgets and records most of them in maps beside the form control each one
 * shows. Clicks, edits and menu commands go through run, which lets the form act and then has
 * refresh copy the form's state back into the widgets. Refresh walks those maps, so a new check
 * box, edit, list or label that is not entered there would never be updated. The form must outlive
 * the view, which keeps references to it and its controls.
 */
#include "vorta/app/main_form_view.h"

#include <QAction>
#include <QCheckBox>
#include <QCloseEvent>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenuBar>
#include <QPalette>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSignalBlocker>
#include <QVBoxLayout>
#include <tuple>
#include <utility>

namespace vorta {

namespace {

QString q(const std::string& s) { return QString::fromStdString(s); }

// The colours the run modes give the window.
QColor colourOf(const std::string& name, const QColor& fallback) {
    if (name == "clMoneyGreen") return QColor(192, 220, 192);
    if (name == "clSkyBlue") return QColor(166, 202, 240);
    if (name == "clInactiveCaption") return QColor(191, 205, 219);
    if (name == "clBlue") return QColor(0, 0, 255);
    if (name == "clRed") return QColor(255, 0, 0);
    // An unlisted name gives the caller's own colour, so each caller decides what "no special
    // colour" looks like.
    return fallback;
}

void showControl(QWidget* w, const Control& c) {
    w->setVisible(c.visible);
    w->setEnabled(c.enabled);
    w->setToolTip(q(c.hint));
}

}  // namespace

// Captions of groups, boxes, labels and the button are read once here and not set again by
// refresh, so the form must have them before the view is built. buildMenus has to come before the
// first refresh, which looks up menu actions by id.
MainFormView::MainFormView(TMainForm& form, QWidget* parent) : QMainWindow(parent), form_(form) {
    setObjectName("MainForm");
    auto* central = new QWidget(this);
    auto* layout = new QVBoxLayout(central);

    memo_ = new QPlainTextEdit(central);
    memo_->setObjectName("Memo1");
    memo_->setReadOnly(true);
    layout->addWidget(memo_);

    auto* row = new QHBoxLayout();
    auto* modes = new QGroupBox(q(form.SimulationMode.caption), central);
    modes->setObjectName("SimulationMode");
    auto* modesLayout = new QVBoxLayout(modes);
    const std::pair<CheckBox*, const char*> modeBoxes[] = {
        {&form.cbRecce, "cbRecce"}, {&form.cbSysAnalysis, "cbSysAnalysis"},
        {&form.cbResOp, "cbResOp"}, {&form.cbPlanning, "cbPlanning"}};
    for (auto [box, name] : modeBoxes) modesLayout->addWidget(checkBox(*box, name, modes));
    row->addWidget(modes);

    auto* description = new QGroupBox(q(form.RunDescription.caption), central);
    description->setObjectName("RunDescription");
    auto* descriptionLayout = new QVBoxLayout(description);
    const std::pair<EditBox*, const char*> titles[] = {
        {&form.Edit7, "Edit7"}, {&form.Edit8, "Edit8"}, {&form.Edit9, "Edit9"}, {&form.Edit10, "Edit10"}};
    for (auto [box, name] : titles) descriptionLayout->addWidget(editBox(*box, name, description));
    auto* years = new QHBoxLayout();
    years->addWidget(editBox(form.Edit11, "Edit11", description));
    years->addWidget(editBox(form.Edit12, "Edit12", description));
    descriptionLayout->addLayout(years);
    row->addWidget(description);

    runOptions_ = new QGroupBox(q(form.RunOptions.caption), central);
    runOptions_->setObjectName("RunOptions");
    auto* optionsLayout = new QVBoxLayout(runOptions_);
    const std::pair<CheckBox*, const char*> optionBoxes[] = {
        {&form.cbGush, "cbGush"},           {&form.cbGroundWater, "cbGroundWater"},
        {&form.cbWaterQuality, "cbWaterQuality"}, {&form.cbSaveDurCurves, "cbSaveDurCurves"},
        {&form.cbHistGrowth, "cbHistGrowth"}, {&form.cbAcruAff, "cbAcruAff"},
        {&form.cbAlienVeg, "cbAlienVeg"},     {&form.cbAlluviumOption, "cbAlluviumOption"}};
    for (auto [box, name] : optionBoxes) optionsLayout->addWidget(checkBox(*box, name, runOptions_));
    row->addWidget(runOptions_);
    layout->addLayout(row);

    globalScenarios_ = new QPushButton(q(form.btnGlobalScenarios.caption), central);
    globalScenarios_->setObjectName("btnGlobalScenarios");
    connect(globalScenarios_, &QPushButton::clicked, this, [this] {
        run([this] { form_.runCommand("btnGlobalScenarios"); });
    });
    layout->addWidget(globalScenarios_);

    auto* lists = new QHBoxLayout();
    const std::pair<Control*, const char*> captions[] = {{&form.lblProjectName, "lblProjectName"},
                                                         {&form.lblNodeCount, "lblNodeCount"},
                                                         {&form.lblSelectProject, "lblSelectProject"},
                                                         {&form.lblSelectRun, "lblSelectRun"}};
    for (auto [control, name] : captions) {
        auto* label = new QLabel(q(control->caption), central);
        label->setObjectName(name);
        labels_[label] = control;
        lists->addWidget(label);
    }
    const std::pair<EditBox*, const char*> nameBoxes[] = {
        {&form.NewPrjName, "NewPrjName"}, {&form.Edit1, "Edit1"}, {&form.Edit5, "Edit5"}};
    for (auto [box, name] : nameBoxes) lists->addWidget(editBox(*box, name, central));
    const std::tuple<ListBox*, const char*, bool> listBoxes[] = {
        {&form.lbAreas, "lbAreas", false},           {&form.ListBox1, "ListBox1", false},
        {&form.CheckListBox1, "CheckListBox1", true}, {&form.CheckListBox2, "CheckListBox2", true},
        {&form.DirectoryListBox1, "DirectoryListBox1", false}, {&form.FileListBox1, "FileListBox1", false}};
    for (auto [list, name, checkable] : listBoxes) lists->addWidget(listBox(*list, name, central, checkable));
    layout->addLayout(lists);

    setCentralWidget(central);
    buildMenus();

    form_.closeWindow = [this] { close(); };
    // This redraws the memo alone, so log lines can reach the widget while a command is still
    // running, before run refreshes the rest. Both hooks capture this view, so the form may call
    // them only while the view exists.
    form_.Memo1.changed = [this] { showMemo(); };
    refresh();
}

QCheckBox* MainFormView::checkBox(CheckBox& box, const char* name, QWidget* parent) {
    auto* w = new QCheckBox(q(box.caption), parent);
    w->setObjectName(name);
    checks_[w] = &box;
    // clicked comes from the user and not from setChecked, so refresh cannot set off a handler
    // here. Qt has already flipped the widget; form_.click flips the form's box, and refresh then
    // copies that box back. If a handler unticks it again, the widget follows. The captured
    // reference is to the form's control, not to this parameter, so it stays valid.
    connect(w, &QCheckBox::clicked, this, [this, &box] { run([this, &box] { form_.click(box); }); });
    return w;
}

QLineEdit* MainFormView::editBox(EditBox& box, const char* name, QWidget* parent) {
    auto* w = new QLineEdit(parent);
    w->setObjectName(name);
    edits_[w] = &box;
    w->installEventFilter(this);
    // textEdited reports typing but not setText, so text written by refresh does not come back
    // here as an edit.
    connect(w, &QLineEdit::textEdited, this, [this, &box](const QString& text) {
        run([this, &box, t = text.toStdString()] { form_.textChanged(box, t); });
    });
    return w;
}

QListWidget* MainFormView::listBox(ListBox& list, const char* name, QWidget* parent, bool checkable) {
    auto* w = new QListWidget(parent);
    w->setObjectName(name);
    w->setProperty("checkable", checkable);
    lists_[w] = &list;
    connect(w, &QListWidget::itemClicked, this, [this, w, &list](QListWidgetItem* item) {
        // Row and tick are taken from the item before run, because refresh clears the list and
        // deletes the item.
        const int index = w->row(item);
        if (!list.checked.empty() && index >= 0 && static_cast<std::size_t>(index) < list.checked.size())
            list.checked[static_cast<std::size_t>(index)] = item->checkState() == Qt::Checked;
        run([this, &list, index] { form_.listClick(list, index); });
    });
    return w;
}

void MainFormView::buildMenus() {
    for (const MenuItem& top : form_.Menu.menus()) {
        QMenu* menu = menuBar()->addMenu(q(top.caption));
        menu->setObjectName(q(top.id));
        menus_[top.id] = menu;
        addItems(menu, top.items);
    }
}

void MainFormView::addItems(QMenu* menu, const std::vector<MenuItem>& items) {
    for (const MenuItem& item : items) {
        // An item with children becomes a sub-menu kept in menus_, and its children are added by
        // recursion to any depth; one without children becomes an action kept in actions_.
        if (!item.items.empty()) {
            QMenu* sub = menu->addMenu(q(item.caption));
            sub->setObjectName(q(item.id));
            menus_[item.id] = sub;
            const std::string id = item.id;
            // a sub-menu with a handler of its own runs it when opened
            connect(sub, &QMenu::aboutToShow, this, [this, id] {
                // The handler is looked up on each opening, so one registered after the menus were
                // built still runs.
                if (form_.hasCommand(id)) run([this, id] { form_.runCommand(id); });
            });
            addItems(sub, item.items);
            continue;
        }
        QAction* a = menu->addAction(q(item.caption));
        a->setObjectName(q(item.id));
        actions_[item.id] = a;
        const std::string id = item.id;
        connect(a, &QAction::triggered, this, [this, id] { run([this, id] { form_.runCommand(id); }); });
    }
}

// Looks among plain actions first, then gives a menu's own action, so callers can treat both
// alike; an unknown id gives nullptr.
QAction* MainFormView::action(const std::string& id) const {
    auto it = actions_.find(id);
    if (it != actions_.end()) return it->second;
    auto m = menus_.find(id);
    return m != menus_.end() ? m->second->menuAction() : nullptr;
}

// The whole view is refreshed, not just the control used, because a handler may change any part of
// the form.
void MainFormView::run(const std::function<void()>& action) {
    action();
    refresh();
}

void MainFormView::showMemo() {
    QStringList lines;
    for (const std::string& line : form_.Memo1.lines) lines << q(line);
    memo_->setPlainText(lines.join('\n'));
    QPalette p = memo_->palette();
    // The normal colour comes from the window's palette, not the memo's own, which may still be
    // red from the last call.
    p.setColor(QPalette::Base, form_.Memo1.red ? QColor(255, 0, 0) : palette().color(QPalette::Base));
    memo_->setPalette(p);
    memo_->setVisible(form_.Memo1.visible);
}

void MainFormView::refresh() {
    setWindowTitle(q(form_.Caption));
    QPalette p = palette();
    // The fallback is taken from a default QPalette, which has the application's colours. With
    // this window's palette instead, a mode colour would stick: after clSkyBlue, an unlisted name
    // would find the blue and keep it.
    p.setColor(QPalette::Window, colourOf(form_.Color, QPalette().color(QPalette::Window)));
    setPalette(p);
    showMemo();
    for (auto& [w, box] : checks_) {
        QSignalBlocker block(w);
        w->setChecked(box->checked());
        showControl(w, *box);
    }
    for (auto& [w, box] : edits_) {
        QSignalBlocker block(w);
        // setText moves the cursor to the end, so equal text is left alone. Typing x in the middle
        // of "abcd" gives "abxcd" in both widget and form, and the cursor stays after the x.
        if (w->text().toStdString() != box->text) w->setText(q(box->text));
        QFont f = w->font();
        f.setBold(box->bold);
        w->setFont(f);
        showControl(w, *box);
    }
    for (auto& [w, list] : lists_) {
        QSignalBlocker block(w);
        w->clear();
        const bool checkable = w->property("checkable").toBool();
        for (std::size_t i = 0; i < list->items.size(); ++i) {
            auto* item = new QListWidgetItem(q(list->items[i]), w);
            if (checkable) {
                item->setFlags(item->flags() | Qt::ItemIsUserCheckable);
                // checked may be shorter than items; the rest show as unticked. Three items with
                // checked holding one true give one ticked row and two unticked.
                const bool on = i < list->checked.size() && list->checked[i];
                item->setCheckState(on ? Qt::Checked : Qt::Unchecked);
            }
        }
        if (list->itemIndex >= 0) w->setCurrentRow(list->itemIndex);
        QPalette lp = w->palette();
        lp.setColor(QPalette::Base, colourOf(list->color, palette().color(QPalette::Base)));
        w->setPalette(lp);
        showControl(w, *list);
    }
    for (auto& [w, control] : labels_) showControl(w, *control);
    runOptions_->setVisible(form_.RunOptions.visible);
    runOptions_->setEnabled(form_.RunOptions.enabled);
    showControl(globalScenarios_, form_.btnGlobalScenarios);

    form_.Menu.forEach([this](const MenuItem& item, const MenuItem*) {
        QAction* a = action(item.id);
        if (!a) return;
        const bool isMenu = !item.items.empty();
        // A menu needs only its own enabled flag, while a plain item also needs a handler, so a
        // command that would do nothing is greyed.
        a->setEnabled(item.enabled && (isMenu || form_.hasCommand(item.id)));
        a->setVisible(item.visible);
        a->setToolTip(q(item.hint));
        a->setStatusTip(q(item.hint));
    });
}

// Gives the form each key before the line edit acts on it. With "ab" in the box and c pressed, the
// form gets "ab" and 'c'; the base call then lets the key go on, the widget becomes "abc", and
// textEdited brings that text to the form. If the handler changed the text, refresh has already
// put the change in the widget, so the key is applied to the new text.
bool MainFormView::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::KeyPress) {
        auto it = edits_.find(qobject_cast<QLineEdit*>(watched));
        if (it != edits_.end()) {
            auto* key = static_cast<QKeyEvent*>(event);
            char ch = 0;
            // Enter and Backspace get fixed characters; keys without text, such as the arrows,
            // leave ch at 0 and are not passed to the form.
            if (key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter) ch = '\r';
            else if (key->key() == Qt::Key_Backspace) ch = '\b';
            else if (!key->text().isEmpty()) ch = key->text().toLatin1().at(0);
            if (ch != 0) {
                // the handler sees the text without the key just pressed
                it->second->text = it->first->text().toStdString();
                run([this, box = it->second, ch] { form_.keyPress(*box, ch); });
            }
        }
    }
    return QMainWindow::eventFilter(watched, event);
}

// Exit1 ends here too, through closeWindow and close(). FormClose runs while the widgets still
// exist, and the event is then accepted whatever it did, so it cannot keep the window open.
void MainFormView::closeEvent(QCloseEvent* event) {
    form_.FormClose();
    event->accept();
}

}  // namespace vorta
