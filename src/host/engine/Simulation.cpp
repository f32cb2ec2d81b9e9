/*
 * Runs the simulation's share of a frame in a fixed order, and takes the run apart at the end.
 */
#include "host/engine/Simulation.h"

#include "host/core/PerRun.h"

namespace orvane {

void Simulation::Update(float elapsedSeconds) {
  const int steps = m_Time.BeginFrame(elapsedSeconds);
  m_Time.m_InPhysicsStep = true;
  for (int step = 0; step < steps; ++step) {
    m_Scene.RunPhysicsStepHooks();
    m_Physics.DeliverContacts();
    m_Scheduler.Run(WaitPhase::PhysicsStep);
  }
  m_Time.m_InPhysicsStep = false;

  m_Scene.RunFrameHooks();
  m_Scheduler.Run(WaitPhase::Tasks);
  m_Tweener.Step();
}

void Simulation::EndFrame() {
  m_Scheduler.Run(WaitPhase::EndOfFrame);
  m_Scheduler.ReportFailures();
  m_Scene.FreeDestroyed();
}

// Under the engine this runs twice, from the Services destructor and again from ~Simulation, so
// its steps must bear repeating.
void Simulation::Shutdown() {
  m_Scene.NotifyQuit();
  m_Scene.Clear();
  m_Scheduler.CancelTasks();
  m_Scheduler.ReportFailures();
  m_Tweener.Clear();
  PerRunBase::ResetAll();
  m_Content.Mount(nullptr);
}

}  // namespace orvane
