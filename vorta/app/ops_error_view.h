#pragma once
// "Operational Data Error Screen": the supply slots the supply check emptied, in a read-only grid.

#include <QDialog>

#include "vorta/app/window_registry.h"
#include "vorta/model/ops_error_screen.h"

class QTableWidget;

namespace vorta {

class OpsErrorView : public QDialog, public ModalWindow {
public:
    explicit OpsErrorView(const TformOpsError& form, QWidget* parent = nullptr);
    bool showModal() override;
    // Fills the grid from the controller; showModal does it before it shows the window.
    void refresh();
    QTableWidget* grid() const { return grid_; }

private:
    const TformOpsError& form_;
    QTableWidget* grid_;
};

}  // namespace vorta
