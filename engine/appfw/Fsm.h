#pragma once

#include <any>
#include <map>
#include <memory>
#include <string>
#include <typeindex>
#include <vector>

namespace engine::appfw {

class Fsm;

// One state of a finite-state machine. The machine calls OnInit once when it is made, OnEnter and OnLeave around
// each stay, OnUpdate every update while the state is current and OnDestroy when the machine goes away. A state
// changes the machine only through ChangeState while it is current.
class FsmState {
public:
    virtual ~FsmState() = default;

    virtual void OnInit(Fsm& fsm) { (void)fsm; }
    virtual void OnEnter(Fsm& fsm) { (void)fsm; }
    virtual void OnUpdate(Fsm& fsm, float elapseSeconds, float realElapseSeconds) {
        (void)fsm;
        (void)elapseSeconds;
        (void)realElapseSeconds;
    }
    virtual void OnLeave(Fsm& fsm, bool isShutdown) {
        (void)fsm;
        (void)isShutdown;
    }
    virtual void OnDestroy(Fsm& fsm) { (void)fsm; }

protected:
    template <typename TState> void ChangeState(Fsm& fsm);
    void ChangeState(Fsm& fsm, const std::string& stateName);
};

// A finite-state machine over states registered by name (one object per state type). Start enters the first
// state; ChangeState leaves the current state and enters another; Shutdown leaves the current state with the
// shutdown flag and destroys every state. Main thread only.
class Fsm {
public:
    struct Entry {
        std::string Name;
        std::shared_ptr<FsmState> State;
    };

    // Runs OnInit of every state in order. A state given twice (same name or same type) or a null state is
    // refused with an InvalidOperationException, as is a machine with no state.
    Fsm(std::string name, std::vector<Entry> states);
    ~Fsm();
    Fsm(const Fsm&) = delete;
    Fsm& operator=(const Fsm&) = delete;

    const std::string& Name() const { return m_Name; }
    std::size_t FsmStateCount() const { return m_States.size(); }
    bool IsRunning() const { return m_Current != nullptr; }
    bool IsDestroyed() const { return m_Destroyed; }
    const std::shared_ptr<FsmState>& CurrentState() const { return m_CurrentState; }
    // The current state's name; empty while not running.
    std::string CurrentStateName() const;
    // Scaled seconds since the current state was entered.
    float CurrentStateTime() const { return m_CurrentStateTime; }

    bool HasState(const std::string& name) const;
    std::shared_ptr<FsmState> GetState(const std::string& name) const;
    template <typename TState> std::shared_ptr<TState> GetState() const {
        return std::static_pointer_cast<TState>(FindByType(typeid(TState)));
    }
    // Every state, in registration order.
    const std::vector<Entry>& GetAllStates() const { return m_States; }

    // Enters the named state. Refused (InvalidOperationException) while running, after Shutdown or for a name
    // that is not a state.
    void Start(const std::string& name);
    template <typename TState> void Start() { Start(NameOf(typeid(TState))); }

    // Leaves the current state, then enters the named one (also the same one again). Refused while not running
    // or for an unknown state.
    void ChangeState(const std::string& name);
    template <typename TState> void ChangeState() { ChangeState(NameOf(typeid(TState))); }

    // Updates the current state; adds elapseSeconds to CurrentStateTime first.
    void Update(float elapseSeconds, float realElapseSeconds);
    // Leaves the current state (isShutdown true), then destroys every state in order. Idempotent.
    void Shutdown();

    // Values the states share, by name.
    bool HasData(const std::string& name) const { return m_Data.count(name) != 0; }
    const std::any* GetData(const std::string& name) const;
    void SetData(const std::string& name, std::any value) { m_Data[name] = std::move(value); }
    bool RemoveData(const std::string& name) { return m_Data.erase(name) != 0; }

private:
    const Entry* Find(const std::string& name) const;
    std::shared_ptr<FsmState> FindByType(std::type_index type) const;
    std::string NameOf(std::type_index type) const;

    std::string m_Name;
    std::vector<Entry> m_States;
    const Entry* m_Current = nullptr;
    std::shared_ptr<FsmState> m_CurrentState;
    float m_CurrentStateTime = 0.0f;
    bool m_Destroyed = false;
    std::map<std::string, std::any> m_Data;
};

template <typename TState> void FsmState::ChangeState(Fsm& fsm) {
    fsm.ChangeState<TState>();
}

inline void FsmState::ChangeState(Fsm& fsm, const std::string& stateName) {
    fsm.ChangeState(stateName);
}

} // namespace engine::appfw
