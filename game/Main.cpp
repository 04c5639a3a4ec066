#include "game/Main.h"

#include "board/GameBlockOperation.h"
#include "board/GameDrawManager.h"
#include "config/ConfigManager.h"
#include "core/MessageCenter.h"
#include "core/Scheduler.h"
#include "engine/Application.h"
#include "engine/GameObject.h"
#include "engine/Handle.h"
#include "engine/Input.h"
#include "engine/Time.h"
#include "game/GameState.h"
#include "game/GlobalState.h"
#include "game/InitState.h"
#include "game/MenuState.h"
#include "nlohmann/json.hpp"
#include "platform/GameADManager.h"
#include "platform/InlandSdkTools.h"
#include "platform/SoundManager.h"
#include "ui/EndlessGameUI/EndlessGameUI.h"
#include "ui/UIManager.h"

void Main::Initialize() {
    engine::Application::targetFrameRate = 60;
    engine::Application::multiTouchEnabled = false;
    // An idle frame loop wakes in time for the scheduler's timers.
    engine::Time::SetWakeUp([] { return Scheduler::Instance().NextDueTime(); });
    ConfigManager::Instance()->LoadConfig();
    SoundManager::Instance()->Initialize();
    MessageCenter::Instance()->Initialize();
    GameDrawManager::Instance()->Initialize();
    GameBlockOperation::Instance()->showsHand = [self = engine::Handle<Main>(this)] { return self && self->ISVIDEO; };
    UIManager::Instance()->Initialize();
    GameADManager::instance()->Initialize();
    InlandSdkTools::instance()->ShowPrivacyPolicy();
    InitGameState();
    ChangeState(InitState::StateName());
    mStateMachine.SetGlobalStateState(GlobalState::StateName());
    // Asked again now that the states are set: the SDK's host expects the request twice per start-up, and the
    // SDK shows its consent flow by itself, so the game never waits for either.
    InlandSdkTools::instance()->ShowPrivacyPolicy();
}

void Main::Awake() {
    engine::GameObject::DontDestroyOnLoad(gameObject());
    engine::GameObject::DontDestroyOnLoad(engine::GameObject::Find("/UIRoot"));
}

void Main::InitGameState() {
    mStateMachine.AddState<InitState>();
    mStateMachine.AddState<GlobalState>();
    mStateMachine.AddState<MenuState>();
    mStateMachine.AddState<GameState>();
}

void Main::UnInitGmaeState() {
    mStateMachine.RemoveState<InitState>();
    mStateMachine.RemoveState<GlobalState>();
    mStateMachine.RemoveState<MenuState>();
    mStateMachine.RemoveState<GameState>();
}

void Main::Update() {
    Scheduler::Instance().Tick();
    mStateMachine.Tick();
    // The back key leaves a prop being chosen before it asks to quit.
    if (engine::Input::GetKeyUp(engine::KeyCode::Escape) && !EndlessGameUI::LeaveProp()) InlandSdkTools::instance()->ExitSDK();
}

void Main::Deserialize(const nlohmann::json& data) { ISVIDEO = data.value("ISVIDEO", ISVIDEO); }
