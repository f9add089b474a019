#pragma once
// The steps of creating a project that the network set-up and the default-data capture own:
// until each lands its member does nothing.

namespace vorta {

class TMainForm;

class ProjectSetUpSteps {
public:
    virtual ~ProjectSetUpSteps() = default;
    // A key pressed in the node-count box Edit5.
    virtual void NewProjNN2(TMainForm&, char /*key*/) {}
    // A new project built from the selected quaternaries.
    virtual void AutoSetUp2(TMainForm&) {}
    // The zero default series, rule curves and growth files of a new project's scenario.
    virtual void WriteDefaultFiles(TMainForm&) {}
    // The national hydrology of every node.
    virtual void WR90Capture(TMainForm&) {}
};

}  // namespace vorta
