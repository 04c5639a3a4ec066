/*
 * Drives a StateMachine through registering, changing, reverting, ticking and removing states, and
 * compares the exact order of the calls it makes on them. Four numbered test states append their
 * name and call to one shared journal, which the tests clear just before the step they look at.
 * The fixture registers all four with a new machine for each test. A state's Enter can run a hook
 * set by the test, which is how a change from inside a change is provoked.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "core/StateMachine.h"
#include "tests/core/CoreFixture.h"

namespace {

std::vector<std::string> journal;

// A state that writes each of its calls to the journal and may run an action on Enter.
template <int N>
class Step : public State {
public:
    static std::string StateName() { return "Step" + std::to_string(N); }
    // Static, so a test can set it without holding the state, and separate for each N. It outlives
    // the test that set it while its lambda captures that test's fixture, so SetUp has to clear
    // it.
    static inline std::function<void()> onEnter;
    void Create() override { journal.push_back(StateName() + ".Create"); }
    void Destory() override { journal.push_back(StateName() + ".Destory"); }
    void Enter() override {
        journal.push_back(StateName() + ".Enter");
        if (onEnter) onEnter();
    }
    void Tick() override { journal.push_back(StateName() + ".Tick"); }
    void Exit() override { journal.push_back(StateName() + ".Exit"); }
};
using A = Step<1>;
using B = Step<2>;
using C = Step<3>;
using G = Step<4>;

class StateMachineTest : public ::testing::Test {
protected:
    void SetUp() override {
        journal.clear();
        A::onEnter = B::onEnter = C::onEnter = G::onEnter = nullptr;
        machine.AddState<A>();
        machine.AddState<B>();
        machine.AddState<C>();
        machine.AddState<G>();
        // Drops the Create entries that registration has just written, so a test's journal starts
        // with its own first step.
        journal.clear();
    }
    StateMachine machine;
};

}  // namespace

TEST_F(StateMachineTest, ChangesFromInsideEnterNestAndLeaveTheLastTwoStates) {
    // The start-up chain: each Enter changes on to the next state.
    A::onEnter = [this] { machine.ChangeState(B::StateName()); };
    // A's Enter is still running when it asks for B, and B's when it asks for C, so Step1.Exit is
    // written before the outer ChangeState returns. The calls then unwind without touching the
    // slots again, which leaves C as current and B, not A, as previous.
    B::onEnter = [this] { machine.ChangeState(C::StateName()); };
    EXPECT_TRUE(machine.ChangeState(A::StateName()));
    machine.SetGlobalStateState(G::StateName());
    EXPECT_EQ(journal, (std::vector<std::string>{"Step1.Enter", "Step1.Exit", "Step2.Enter", "Step2.Exit", "Step3.Enter",
                                                 "Step4.Enter"}));
    EXPECT_EQ(machine.CurrentState(), machine.FindState(C::StateName()));
    EXPECT_EQ(machine.PreviousState(), machine.FindState(B::StateName()));
    EXPECT_EQ(machine.GlobalState(), machine.FindState(G::StateName()));

    journal.clear();
    machine.Tick();
    EXPECT_EQ(journal, (std::vector<std::string>{"Step4.Tick", "Step3.Tick"})) << "the global state ticks first";
}

TEST_F(StateMachineTest, ChangingToTheCurrentStateExitsAndEntersItAgain) {
    machine.ChangeState(A::StateName());
    journal.clear();
    EXPECT_TRUE(machine.ChangeState(A::StateName()));
    EXPECT_EQ(journal, (std::vector<std::string>{"Step1.Exit", "Step1.Enter"}));
    EXPECT_EQ(machine.PreviousState(), machine.CurrentState());
}

TEST_F(StateMachineTest, AnUnknownStateIsLoggedAndChangesNothing) {
    LogLines errors;
    EXPECT_FALSE(machine.RevertToPreviousState()) << "no previous state yet";
    machine.ChangeState(A::StateName());
    journal.clear();
    EXPECT_FALSE(machine.ChangeState("NoSuchState"));
    // One line comes from the revert without a previous state, the other from the unknown name.
    EXPECT_EQ(errors.Count("状态不存在"), 2);
    EXPECT_TRUE(journal.empty());
    EXPECT_EQ(machine.CurrentState(), machine.FindState(A::StateName()));
    machine.SetGlobalStateState("NoSuchState");
    EXPECT_EQ(machine.GlobalState(), nullptr);
}

TEST_F(StateMachineTest, RevertGoesBackToThePreviousState) {
    machine.ChangeState(A::StateName());
    machine.ChangeState(B::StateName());
    journal.clear();
    EXPECT_TRUE(machine.RevertToPreviousState());
    EXPECT_EQ(journal, (std::vector<std::string>{"Step2.Exit", "Step1.Enter"}));
    EXPECT_EQ(machine.PreviousState(), machine.FindState(B::StateName()));
}

TEST_F(StateMachineTest, RegistrationKeepsTheFirstStateAndRemovalForgetsIt) {
    State* first = machine.FindState(A::StateName());
    EXPECT_EQ(machine.AddState<A>(), first);
    // The name decides, not the type: a B offered under A's name is dropped without its Create.
    machine.AddState(A::StateName(), std::make_unique<B>());
    EXPECT_EQ(machine.FindState(A::StateName()), first);
    EXPECT_TRUE(journal.empty()) << "Create runs once per registration";

    machine.ChangeState(A::StateName());
    machine.SetGlobalStateState(A::StateName());
    machine.RemoveState<A>();
    EXPECT_EQ(journal.back(), "Step1.Destory");
    EXPECT_EQ(machine.FindState(A::StateName()), nullptr);
    // A removed state is no longer reachable through any slot.
    EXPECT_EQ(machine.CurrentState(), nullptr);
    EXPECT_EQ(machine.GlobalState(), nullptr);
    // With both slots emptied, a tick has no state to call and must simply return.
    machine.Tick();
}
