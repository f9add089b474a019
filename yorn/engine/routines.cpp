/*
 * Forwards each call to the routine that does the work, after passing the routine's name to the
 * virtual entered(). The first blocks and equal go to free functions of the namespace, the others
 * to the month, planning or quality services that the state hands out at the moment of the call.
 * Arguments pass through unchanged and no data is kept here, so results reach the caller through
 * the state, a reference argument or, for anorm, the return value.
 */
#include "yorn/engine/routines.h"

#include "yorn/engine/banner.h"
#include "yorn/engine/out_of_kilter.h"
#include "yorn/engine/run_file.h"
#include "yorn/engine/run_steps.h"
#include "yorn/engine/state.h"
#include "yorn/engine/step_clock.h"

namespace yorn {

void Routines::copyright(EngineState& s) { entered(s, "copyright"); yorn::copyright(s); }
// Reports the fixed word "clock", not the name argument; rsinit passes six blanks there.
void Routines::clock(EngineState& s, std::string_view name) { entered(s, "clock"); yorn::clock(s, name); }
void Routines::rsinit(EngineState& s) { entered(s, "rsinit"); yorn::rsinit(s); }
void Routines::rssqin(EngineState& s) { entered(s, "rssqin"); yorn::rssqin(s); }
void Routines::dcdef(EngineState& s) { entered(s, "dcdef"); yorn::dcdef(s); }
void Routines::rsmth(EngineState& s) { entered(s, "rsmth"); yorn::rsmth(s); }
void Routines::rsgroup(EngineState& s) { entered(s, "rsgroup"); yorn::rsgroup(s); }
void Routines::rssolv(EngineState& s) { entered(s, "rssolv"); yorn::rssolv(s); }
void Routines::rssum(EngineState& s) { entered(s, "rssum"); yorn::rssum(s); }
void Routines::rsfin(EngineState& s) { entered(s, "rsfin"); yorn::rsfin(s); }
void Routines::acread(EngineState& s) { entered(s, "acread"); yorn::acread(s); }
void Routines::accalrm(EngineState& s) { entered(s, "accalrm"); yorn::accalrm(s); }
void Routines::rsplan(EngineState& s) { entered(s, "rsplan"); yorn::rsplan(s); }
void Routines::accalc(EngineState& s) { entered(s, "accalc"); yorn::accalc(s); }

void Routines::cdata(EngineState& s) { entered(s, "cdata"); yorn::cdata(s); }
// The report is made on each call, so the warm-up loop in rsinit alone sends "anorm" to entered()
// 5000 times.
double Routines::anorm(EngineState& s) { entered(s, "anorm"); return yorn::anorm(s); }
void Routines::anhist(EngineState& s, int nodeCount, int sequence) {
    entered(s, "anhist"); yorn::anhist(s, nodeCount, sequence);
}
void Routines::ansmk(EngineState& s, int sequence, int option, int mode) {
    entered(s, "ansmk"); yorn::ansmk(s, sequence, option, mode);
}
// flow is the output: with seconds at 1.0E6, as rsinit passes, a volume of 250 million m3 comes
// back as 250.
void Routines::ftcfs(EngineState& s, double level, double& flow, int reservoir, double seconds) {
    entered(s, "ftcfs"); yorn::ftcfs(s, level, flow, reservoir, seconds);
}
void Routines::kilter(EngineState& s) { entered(s, "kilter"); yorn::kilter(s); }

void Routines::flowin(EngineState& s) { entered(s, "flowin"); s.month().flowin(s); }
void Routines::rainfl(EngineState& s) { entered(s, "rainfl"); s.month().rainfl(s); }
void Routines::rsrule(EngineState& s) { entered(s, "rsrule"); s.month().rsrule(s); }
void Routines::intbds(EngineState& s) { entered(s, "intbds"); s.month().intbds(s); }
// Goes straight to the free function, not through s.month() as the four before it do.
void Routines::equal(EngineState& s, int ngroups) { entered(s, "equal"); yorn::equal(s, ngroups); }

void Routines::ecodata(EngineState& s) { entered(s, "ecodata"); s.planning().ecodata(s); }
void Routines::gthdata(EngineState& s) { entered(s, "gthdata"); s.planning().gthdata(s); }
void Routines::inital(EngineState& s) { entered(s, "inital"); s.planning().inital(s); }
// flag is passed on by reference, so a change made by the service reaches the caller.
void Routines::systm(EngineState& s, int& flag) { entered(s, "systm"); s.planning().systm(s, flag); }
void Routines::hread(EngineState& s, int n) { entered(s, "hread"); s.planning().hread(s, n); }
void Routines::grpdata(EngineState& s, int g) { entered(s, "grpdata"); s.planning().grpdata(s, g); }
void Routines::refsto(EngineState& s) { entered(s, "refsto"); s.planning().refsto(s); }
void Routines::rlevel(EngineState& s, int g) { entered(s, "rlevel"); s.planning().rlevel(s, g); }
void Routines::histry(EngineState& s) { entered(s, "histry"); s.planning().histry(s); }
void Routines::stplan(EngineState& s) { entered(s, "stplan"); s.planning().stplan(s); }
// The reported name is a literal, so renaming the member does not change what a test records.
void Routines::clearSequenceStatistics(EngineState& s) {
    entered(s, "clearSequenceStatistics"); s.planning().clearSequenceStatistics(s);
}
void Routines::clearYearStatistics(EngineState& s) {
    entered(s, "clearYearStatistics"); s.planning().clearYearStatistics(s);
}
void Routines::simhyd(EngineState& s) { entered(s, "simhyd"); s.planning().simhyd(s); }
void Routines::stochs(EngineState& s) { entered(s, "stochs"); s.planning().stochs(s); }
void Routines::sumprt(EngineState& s) { entered(s, "sumprt"); s.planning().sumprt(s); }
void Routines::inform(EngineState& s) { entered(s, "inform"); s.planning().inform(s); }
void Routines::evcost(EngineState& s, const Array1<int>& sequenceList) {
    entered(s, "evcost"); s.planning().evcost(s, sequenceList);
}
void Routines::econ(EngineState& s) { entered(s, "econ"); s.planning().econ(s); }

void Routines::wqinit(EngineState& s, int startYear, int years) {
    entered(s, "wqinit"); s.quality().wqinit(s, startYear, years);
}
void Routines::wqsqin(EngineState& s) { entered(s, "wqsqin"); s.quality().wqsqin(s); }
void Routines::wqmth(EngineState& s, int yearIndex, int monthIndex) {
    entered(s, "wqmth"); s.quality().wqmth(s, yearIndex, monthIndex);
}
// f is handed on by reference, like flag in systm, while k is a copy.
void Routines::wqrout(EngineState& s, int& f, int k) { entered(s, "wqrout"); s.quality().wqrout(s, f, k); }
void Routines::wqconv(EngineState& s) { entered(s, "wqconv"); s.quality().wqconv(s); }
void Routines::wqsoln(EngineState& s) { entered(s, "wqsoln"); s.quality().wqsoln(s); }
void Routines::wqsolv(EngineState& s) { entered(s, "wqsolv"); s.quality().wqsolv(s); }
void Routines::wqbnds(EngineState& s) { entered(s, "wqbnds"); s.quality().wqbnds(s); }
void Routines::wqsum(EngineState& s) { entered(s, "wqsum"); s.quality().wqsum(s); }
void Routines::wqans(EngineState& s, int sequenceNumber) {
    entered(s, "wqans"); s.quality().wqans(s, sequenceNumber);
}

}  // namespace yorn
