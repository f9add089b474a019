#pragma once
// The settings dialog "Program Setup": four edits and no buttons; closing it ends it.

#include <QDialog>

#include "vorta/app/main_form.h"
#include "vorta/app/window_registry.h"

class QLineEdit;

namespace vorta {

class PrgmSetupView : public QDialog, public ModalWindow {
public:
    explicit PrgmSetupView(TfrmPrgmSetup& form, QWidget* parent = nullptr);
    bool showModal() override;

private:
    TfrmPrgmSetup& form_;
    QLineEdit* edits_[4];
};

}  // namespace vorta
