#pragma once
// The steps of the monthly loop that other parts of the program supply: streamflow reduction,
// groundwater, the reserve requirement, restriction rules, the reconnaissance allocation, the
// stochastic flows and the result steps after the passes. Each has a null version, so the loop
// runs (and is tested) before the real one exists; the Simulation owns whichever is installed.

namespace vorta {

struct Model;  // vorta/model/model.h
class Simulation;

class ForestReduction {
public:
    virtual ~ForestReduction() = default;
    // The month's afforestation reduction of the node, million m3.
    virtual double GushForestReduction(Model& m, int node, int month) = 0;
    virtual double AcruForestReduction(Model& m, int node, int month) = 0;
};

struct AlienReduction {
    double upland = 0.0;    // reduction of the upland runoff
    double riparian = 0.0;  // riparian use
};

class AlienVegetation {
public:
    virtual ~AlienVegetation() = default;
    virtual AlienReduction AlienVegReduction(Model& m, int node, int month) = 0;
};

class Groundwater {
public:
    virtual ~Groundwater() = default;
    // abstraction arrives at 0 and is subtracted from the node's inflow afterwards.
    virtual void GroundwaterBalance(Model& m, int node, int month, double& abstraction) = 0;
};

class ReserveRequirementRule {
public:
    virtual ~ReserveRequirementRule() = default;
    // Leave the month's requirement in Model::ReserveRequirement (and EcoRequirement).
    virtual void ReserveOTFHIGH(Model& m, int node, int month, double flow) = 0;
    virtual void ReserveOTFLOW(Model& m, int node, int month, double flow) = 0;
};

class RestrictionRule {
public:
    virtual ~RestrictionRule() = default;
    // TMainForm.DemandCurtail: sets CurtailFactor[channel][month] and returns the level 1..5.
    virtual int DemandCurtail(Model& m, int node, int month, int slot, int supplyingNode, int controlNodeA,
                              int controlNodeB, int channel, double available) = 0;
};

class ReconnaissanceAllocation {
public:
    virtual ~ReconnaissanceAllocation() = default;
    virtual void AllocateNodeRecce(Simulation& sim, int node, int month, double& available) = 0;
};

class StochasticFlows {
public:
    virtual ~StochasticFlows() = default;
    virtual void ReadStochFlows(Model& m, int sequence) = 0;
};

class RunResults {
public:
    virtual ~RunResults() = default;
    // The run's totals, means and result files, once the last pass is done.
    virtual void afterPasses(Model& m) = 0;
};

// Null versions.

class NoForestReduction : public ForestReduction {
public:
    double GushForestReduction(Model&, int, int) override { return 0.0; }
    double AcruForestReduction(Model&, int, int) override { return 0.0; }
};

class NoAlienVegetation : public AlienVegetation {
public:
    AlienReduction AlienVegReduction(Model&, int, int) override { return {}; }
};

class NoGroundwater : public Groundwater {
public:
    void GroundwaterBalance(Model&, int, int, double&) override {}
};

class NoReserveRequirement : public ReserveRequirementRule {
public:
    void ReserveOTFHIGH(Model& m, int node, int month, double flow) override;
    void ReserveOTFLOW(Model& m, int node, int month, double flow) override;
};

// Applies no rule: level 1 and the channel supplied in full.
class NoRestriction : public RestrictionRule {
public:
    int DemandCurtail(Model& m, int node, int month, int slot, int supplyingNode, int controlNodeA,
                      int controlNodeB, int channel, double available) override;
};

// Until the node-level demands exist: the reserve and the spill only.
class ReconnaissanceStandIn : public ReconnaissanceAllocation {
public:
    void AllocateNodeRecce(Simulation& sim, int node, int month, double& available) override;
};

class NoStochasticFlows : public StochasticFlows {
public:
    void ReadStochFlows(Model&, int) override {}
};

class NoRunResults : public RunResults {
public:
    void afterPasses(Model&) override {}
};

}  // namespace vorta
