#pragma once
// The engine's state: one object holding the named data blocks as members with their own
// names. Every routine takes it by reference; nothing is global and nothing is static, so two
// runs can share a process and the hydropower analysis can save and restore a month.
//
// Each block is a struct in its own header (yorn/engine/blocks/<name>.h) so that readers and
// steps can grow their blocks independently. Where the old names live:
//
//   block      holds
//   ---------  -------------------------------------------------------------
//   comfiles   path table: slots 0..37, each the printed 45-character text and the full path
//   location   output folder + "\" + run code, prefix of the per-set reports
//   time       sequence index and number, month index, calendar month, month counter
//   genral     start year, planning years, year index, calendar year; economic rates
//   pdate      current planning date (year, month)
//   date       start month of the planning year; current month counter and label
//   com12      sequence count and list; the five historic and stochastic offers
//   com23      N1..N3, debug window and run level, month days (January first), year total,
//              days of the month, solver pass counter
//   opt        run options 1..7
//   deb1       switches 1..4
//   debug      debug level in force
//   kchar      title lines, month labels (calendar order)
//   decis      decision months, their types, the major month, the current index
//   stdat      seeds of the uniform generator
//   cldata     step clock counters
//   dcinf      yearly demand-supply totals per set and per reported channel
//   demdsi     demand centres: code, number, demand and minimum factors; their dbf.dat and
//              tar.dat windows, cost functions, tariffs and escalation factors (demdsr)
//   damsdi     dams of dam.dat with their costs (damsdr)
//   stfile     short-term sets: dates, allocation groups, family files;  stunit: group units
//   swfile     switch files;  hydci: hydropower rule files (hydcc);  curti: curtailment files
//              (curtc);  aca: allocation-control list file
//   purdi      purification plants (purdr);  recdi: reclamation plants (recdr)
//   retfli     demand centres with return flows (retflw)
//   chnflw     plant channel list of the supply summary
//   prtopt     printed demand centres
//   cor11      support channel capacities; month's demand per demand centre; hydropower demand
//   assign     assigned demand per demand centre and month, assigned support per channel
//   stochc     hydrology type "H"/"S";  stochi: hydrology option digit, gauge of each node
//   parm       stochastic parameter file name, planning years, gauge count
//   nstyd      next short-term set;  nswid: next switch file;  curt: next curtailment file
//   com25      current switch file: count, types, channels, nodes;  com26: levels, states
//   curtr      current curtailment definition (curti's integers, curtr's reals)
//   growth     gth.dat growth factors of demand centres and gauges
//   chngth     gth.dat channels with a growing bound and their factors
//   pages      page counter per report unit
//   prtab      the printed table in hand, its utl.out record, long-term averages for sum.out
//   sumwrk     the month summary's yearly accumulators, period sums, storage groups, storages
//   hydcl      hydropower counter;  hydat: next hydropower rule file;  systop: report flag
//   alogrp     current short-term group
//   csdata     channels tied to water-quality routes
//   csdatb     water-quality constraints and their pull channels
//   csdatc     real cell and tables of the constraints; support capacity copy
//   contrel1   release-control sub-systems and definition files
//   contrel2   their first lists;  contrel3: their rule groups
//   deb2       full supply, dead and zero storage volumes per reservoir
//   com02      solver network: node adjacency and prices; arc bounds, costs, flows, ends;
//              element arc table; arc and node counts; result flag
//   com22      kilter's work record: labels, arc states, target node, current arc
//   com03      nodes and reservoirs of f02.dat: lookup, names, curves, factors; f05 levels,
//              present flags, alternate nodes of dam.dat
//   cor19      rainfall runoff ratio per node; evaporation and rainfall rates of the month
//   natchn     natural inflow channel per node and its net inflow
//   com04      channels, penalty structures, arc numbering, sink and source
//   comr4      penalty segment costs; the month's five segment bounds per channel
//   com05      power channels and companions
//   comr5      hydropower plants: f07.dat data, head table, f08.dat power demands; the
//              last pass's energy and capacity, system totals, the demand adjustment's memory
//   hydcr      hydropower rule base flows of the month's first pass (HQBASE, HQREF)
//   com06      irrigation projects; their f09.dat abstraction and return factors
//   com07      diversion channels and their types; their f10.dat rows and tables
//   com08      minimum-flow and loss channels; their f11.dat limits and loss rows
//   com09      min-max channels (pumps appended); their f12.dat bounds per segment
//   pumpsi     pumping channels, head and efficiency; their pmp.dat plant records (pumpsr)
//   inflow     count of irrigation-linked flow channels;  irrig: their list
//   sds01      specified demand channels: indicator, file
//   com10      general flow channels
//   com11      inter-basin support channels and their flagged list; master control channels
//              and their f13.dat rows, the power control channel and the power demand
//   com13      summary output channels
//   com19      channels leaving the system
//   com14      control structures, their curves; per channel its structure reservoirs;
//              type 14 switches
//   div12      type 12 diversion tables
//   com15      zones: names, type, range, limit, costs per policy, zone sequence
//   cor15      zone levels per reservoir, calendar month and zone
//   com17      reservoir levels; node channel table; start-of-month levels,
//              month seconds, channel flows and physical limits of the month's solution
//   com21      balancing mode; channel groups, their quantities, saved bounds, chain and flags
//   grpsrch    work lists of the channel-group search
//   indic      disaggregation class, borrowed and bracketing years, weights
//   linrg01    regression lines per gauge and kind;  linrg02: irrigation ones
//   stdat      (also) the hydrology's Wichmann-Hill stream, year pointers, last sequence run
//   parm       (also) gauges of the parameter file, their years, the common period
//   dsbase     key gauges
//   hrec       historic records per kind (streamflow, ranked, related series, demands)
//   stpar      multi-site model per gauge: Johnson type and parameters, recursion, matrices
//   ann        generated annual flows, chosen historic years and their counts
//   stoq       hydrology year buffers: as drawn, current, look-ahead
//   com16      the month's node inflows q and n, and the reports' copy
//   sds02      specified inflow channels, .INF histories and blocks, new-sequence flag
//   ifri       instream flow requirement structures of f14.dat, inflow kind
//   anlifri1   annual instream-flow structures;  anlifrr1: their tables and requirements
//   nodsum     per-node inflow and outflow sums of the sequence for the summary file
//   aci        allocation-control items: subsystems and control channel;  acr: allowances
//   pcfull     reservoir storage above dead storage at each year's major decision month
//   dempat     demand pattern level and rows of each demand centre
//   bndmem     what the monthly bounds carry over: instream-flow rings, return-flow lags
//
// Besides the blocks: `units` (the console and every file by unit number, see unit_numbers.h)
// and `services` (the seam of routines and the month, planning and water-quality services).

#include <iostream>
#include <memory>

#include "yorn/engine/blocks/alogrp.h"
#include "yorn/engine/blocks/aci.h"
#include "yorn/engine/blocks/bndmem.h"
#include "yorn/engine/blocks/dempat.h"
#include "yorn/engine/blocks/nodsum.h"
#include "yorn/engine/blocks/pcfull.h"
#include "yorn/engine/blocks/anlifri1.h"
#include "yorn/engine/blocks/anlifrr1.h"
#include "yorn/engine/blocks/ann.h"
#include "yorn/engine/blocks/com16.h"
#include "yorn/engine/blocks/dsbase.h"
#include "yorn/engine/blocks/hrec.h"
#include "yorn/engine/blocks/ifri.h"
#include "yorn/engine/blocks/sds02.h"
#include "yorn/engine/blocks/stoq.h"
#include "yorn/engine/blocks/stpar.h"
#include "yorn/engine/blocks/cldata.h"
#include "yorn/engine/blocks/com02.h"
#include "yorn/engine/blocks/com03.h"
#include "yorn/engine/blocks/com04.h"
#include "yorn/engine/blocks/com05.h"
#include "yorn/engine/blocks/comr5.h"
#include "yorn/engine/blocks/com06.h"
#include "yorn/engine/blocks/com07.h"
#include "yorn/engine/blocks/com08.h"
#include "yorn/engine/blocks/com09.h"
#include "yorn/engine/blocks/com10.h"
#include "yorn/engine/blocks/com11.h"
#include "yorn/engine/blocks/com12.h"
#include "yorn/engine/blocks/com13.h"
#include "yorn/engine/blocks/com14.h"
#include "yorn/engine/blocks/com15.h"
#include "yorn/engine/blocks/com17.h"
#include "yorn/engine/blocks/com22.h"
#include "yorn/engine/blocks/com19.h"
#include "yorn/engine/blocks/com21.h"
#include "yorn/engine/blocks/com23.h"
#include "yorn/engine/blocks/comfiles.h"
#include "yorn/engine/blocks/comr4.h"
#include "yorn/engine/blocks/contrel1.h"
#include "yorn/engine/blocks/contrel2.h"
#include "yorn/engine/blocks/contrel3.h"
#include "yorn/engine/blocks/cor11.h"
#include "yorn/engine/blocks/cor15.h"
#include "yorn/engine/blocks/cor19.h"
#include "yorn/engine/blocks/csdata.h"
#include "yorn/engine/blocks/csdatb.h"
#include "yorn/engine/blocks/csdatc.h"
#include "yorn/engine/blocks/date.h"
#include "yorn/engine/blocks/dcinf.h"
#include "yorn/engine/blocks/deb1.h"
#include "yorn/engine/blocks/deb2.h"
#include "yorn/engine/blocks/debug.h"
#include "yorn/engine/blocks/decis.h"
#include "yorn/engine/blocks/demdsi.h"
#include "yorn/engine/blocks/damsdi.h"
#include "yorn/engine/blocks/stfile.h"
#include "yorn/engine/blocks/stunit.h"
#include "yorn/engine/blocks/swfile.h"
#include "yorn/engine/blocks/hydci.h"
#include "yorn/engine/blocks/curti.h"
#include "yorn/engine/blocks/aca.h"
#include "yorn/engine/blocks/purdi.h"
#include "yorn/engine/blocks/recdi.h"
#include "yorn/engine/blocks/retfli.h"
#include "yorn/engine/blocks/chnflw.h"
#include "yorn/engine/blocks/div12.h"
#include "yorn/engine/blocks/grpsrch.h"
#include "yorn/engine/blocks/genral.h"
#include "yorn/engine/blocks/hydat.h"
#include "yorn/engine/blocks/hydcl.h"
#include "yorn/engine/blocks/hydcr.h"
#include "yorn/engine/blocks/indic.h"
#include "yorn/engine/blocks/irrig.h"
#include "yorn/engine/blocks/kchar.h"
#include "yorn/engine/blocks/linrg.h"
#include "yorn/engine/blocks/location.h"
#include "yorn/engine/blocks/natchn.h"
#include "yorn/engine/blocks/opt.h"
#include "yorn/engine/blocks/parm.h"
#include "yorn/engine/blocks/assign.h"
#include "yorn/engine/blocks/chngth.h"
#include "yorn/engine/blocks/com25.h"
#include "yorn/engine/blocks/com26.h"
#include "yorn/engine/blocks/curt.h"
#include "yorn/engine/blocks/curtr.h"
#include "yorn/engine/blocks/growth.h"
#include "yorn/engine/blocks/nstyd.h"
#include "yorn/engine/blocks/nswid.h"
#include "yorn/engine/blocks/pages.h"
#include "yorn/engine/blocks/pdate.h"
#include "yorn/engine/blocks/prtab.h"
#include "yorn/engine/blocks/sumwrk.h"
#include "yorn/engine/blocks/prtopt.h"
#include "yorn/engine/blocks/pumpsi.h"
#include "yorn/engine/blocks/sds01.h"
#include "yorn/engine/blocks/stdat.h"
#include "yorn/engine/blocks/stochc.h"
#include "yorn/engine/blocks/stochi.h"
#include "yorn/engine/blocks/systop.h"
#include "yorn/engine/blocks/time.h"
#include "yorn/engine/month_services.h"
#include "yorn/engine/planning_services.h"
#include "yorn/engine/quality_services.h"
#include "yorn/engine/routines.h"
#include "yorn/engine/wall_clock.h"
#include "yorn/io/units.h"

namespace yorn {

// Who the engine calls: shared so a test or the program can swap one without the others.
struct Services {
    std::shared_ptr<Routines> routines = std::make_shared<Routines>();
    std::shared_ptr<MonthServices> month = std::make_shared<NullMonthServices>();
    std::shared_ptr<PlanningServices> planning = std::make_shared<NullPlanningServices>();
    std::shared_ptr<QualityServices> quality = std::make_shared<NullQualityServices>();
    std::shared_ptr<WallClock> clock = std::make_shared<WallClock>();
};

struct EngineState {
    EngineState() : EngineState(std::cin, std::cout) {}
    EngineState(std::istream& consoleIn, std::ostream& consoleOut) : units(consoleIn, consoleOut) {}
    EngineState(const EngineState&) = delete;
    EngineState& operator=(const EngineState&) = delete;

    Comfiles comfiles;
    Location location;
    Time time;
    Genral genral;
    Pdate pdate;
    Date date;
    Com12 com12;
    Com23 com23;
    Opt opt;
    Deb1 deb1;
    Debug debug;
    Kchar kchar;
    Decis decis;
    Stdat stdat;
    Cldata cldata;
    Dcinf dcinf;
    Demdsi demdsi;
    Damsdi damsdi;
    Stfile stfile;
    Stunit stunit;
    Swfile swfile;
    Hydci hydci;
    Curti curti;
    Aca aca;
    Purdi purdi;
    Recdi recdi;
    Retfli retfli;
    Chnflw chnflw;
    Prtopt prtopt;
    Com11 com11;
    Cor11 cor11;
    Stochc stochc;
    Stochi stochi;
    Parm parm;
    Assign assign;
    Nstyd nstyd;
    Nswid nswid;
    Curt curt;
    Com25 com25;
    Com26 com26;
    Curtr curtr;
    Growth growth;
    Chngth chngth;
    Pages pages;
    Prtab prtab;
    Sumwrk sumwrk;
    Hydcl hydcl;
    Hydat hydat;
    Systop systop;
    Alogrp alogrp;
    Csdata csdata;
    Csdatb csdatb;
    Csdatc csdatc;
    Contrel1 contrel1;
    Contrel2 contrel2;
    Contrel3 contrel3;
    Deb2 deb2;
    Com03 com03;
    Com04 com04;
    Com05 com05;
    Comr5 comr5;
    Hydcr hydcr;
    Pumpsi pumpsi;
    Com14 com14;
    Com15 com15;
    Com17 com17;
    Cor15 cor15;
    Com02 com02;
    Com22 com22;
    Cor19 cor19;
    Natchn natchn;
    Comr4 comr4;
    Com06 com06;
    Com07 com07;
    Com08 com08;
    Com09 com09;
    Inflow inflow;
    Irrig irrig;
    Sds01 sds01;
    Com10 com10;
    Com13 com13;
    Com19 com19;
    Div12 div12;
    Com21 com21;
    Grpsrch grpsrch;
    Indic indic;
    Linrg01 linrg01;
    Linrg02 linrg02;
    Dsbase dsbase;
    Hrec hrec;
    Stpar stpar;
    Ann ann;
    Stoq stoq;
    Com16 com16;
    Sds02 sds02;
    Ifri ifri;
    Anlifri1 anlifri1;
    Anlifrr1 anlifrr1;
    Nodsum nodsum;
    Aci aci;
    Acr acr;
    Pcfull pcfull;
    Dempat dempat;
    Bndmem bndmem;

    Units units;
    Services services;

    Routines& call() { return *services.routines; }
    MonthServices& month() { return *services.month; }
    PlanningServices& planning() { return *services.planning; }
    QualityServices& quality() { return *services.quality; }
};

}  // namespace yorn
