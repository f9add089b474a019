#pragma once
// The dialog "Run Settings" on screen: eight edits, its memo and "Save and exit".

#include <QDialog>

#include "vorta/app/run_settings.h"
#include "vorta/app/window_registry.h"

class QLineEdit;
class QPlainTextEdit;

namespace vorta {

class RunSettingsView : public QDialog, public ModalWindow {
public:
    explicit RunSettingsView(TfrmRunSettings& form, QWidget* parent = nullptr);
    bool showModal() override;

private:
    void saveAndExit();

    TfrmRunSettings& form_;
    QLineEdit* edits_[8];
    QPlainTextEdit* memo_;
};

}  // namespace vorta
