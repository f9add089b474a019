#pragma once
// One network simulation of the loaded scenario: passes, months, nodes in number order, and at
// each node the allocation of its water over its outflow channels by channel type.
//
// Supply routines are plain functions over the Simulation, registered per channel type number;
// the steps that other parts of the program supply are installed through the setters.

#include <array>
#include <memory>
#include <stdexcept>
#include <string>

#include "vorta/simulation/simulation_steps.h"

namespace vorta {

class Ui;

// A run the simulation refuses before it starts.
class RunError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

class Simulation;
// (node, month, available water in and out); works on Model::CurrentChannel.
using SupplyRoutine = void (*)(Simulation& sim, int node, int month, double& available);

constexpr int kChannelTypeCount = 22;
constexpr int kMaxYears = 99;

class Simulation {
public:
    Simulation(Model& model, Ui& ui);
    ~Simulation();
    Simulation(const Simulation&) = delete;
    Simulation& operator=(const Simulation&) = delete;

    Model& model() { return model_; }
    const Model& model() const { return model_; }
    Ui& ui() { return ui_; }

    // TMainForm.Simulate: one simulation; the sequence is read only in a stochastic run.
    void Simulate(int sequence);

    // The dispatchers: pass 1, passes 2 to 5, reconnaissance.
    void AllocateNode(int node, int month, double& available);
    void AllocateNode2(int node, int month, double& available);
    void AllocateNodeRecce(int node, int month, double& available);

    // The node's reserve requirement of the month, then its release.
    void releaseReserve(int node, int month, double& available);

    void setSupplyRoutine(int typeNo, SupplyRoutine routine);
    SupplyRoutine supplyRoutine(int typeNo) const;
    // The spill routine reports its spill here; the dispatcher stores it in NodeSpill.
    void recordSpill(double spill);

    // The replaceable steps.
    ForestReduction& forestReduction() { return *forest_; }
    AlienVegetation& alienVegetation() { return *aliens_; }
    Groundwater& groundwater() { return *groundwater_; }
    ReserveRequirementRule& reserveRequirement() { return *reserve_; }
    RestrictionRule& restriction() { return *restriction_; }
    StochasticFlows& stochasticFlows() { return *stochastic_; }
    RunResults& runResults() { return *results_; }
    void setForestReduction(std::unique_ptr<ForestReduction> s) { forest_ = std::move(s); }
    void setAlienVegetation(std::unique_ptr<AlienVegetation> s) { aliens_ = std::move(s); }
    void setGroundwater(std::unique_ptr<Groundwater> s) { groundwater_ = std::move(s); }
    void setReserveRequirement(std::unique_ptr<ReserveRequirementRule> s) { reserve_ = std::move(s); }
    void setRestriction(std::unique_ptr<RestrictionRule> s) { restriction_ = std::move(s); }
    void setReconnaissance(std::unique_ptr<ReconnaissanceAllocation> s) { recce_ = std::move(s); }
    void setStochasticFlows(std::unique_ptr<StochasticFlows> s) { stochastic_ = std::move(s); }
    void setRunResults(std::unique_ptr<RunResults> s) { results_ = std::move(s); }

private:
    void allocate(int node, int month, double& available, bool firstPass);
    void setUp(int sequence);
    void startPass(int pass);
    void nodeStep(int node, int month);
    void checkRunLength() const;

    Model& model_;
    Ui& ui_;
    std::array<SupplyRoutine, kChannelTypeCount + 1> routines_{};
    double callSpill_ = 0.0;
    bool callSpilled_ = false;

    std::unique_ptr<ForestReduction> forest_;
    std::unique_ptr<AlienVegetation> aliens_;
    std::unique_ptr<Groundwater> groundwater_;
    std::unique_ptr<ReserveRequirementRule> reserve_;
    std::unique_ptr<RestrictionRule> restriction_;
    std::unique_ptr<ReconnaissanceAllocation> recce_;
    std::unique_ptr<StochasticFlows> stochastic_;
    std::unique_ptr<RunResults> results_;
};

// The routines of the channel types, registered by the Simulation's constructor.
void registerSupplyRoutines(Simulation& sim);

}  // namespace vorta
