/*
 * Plays an app for a number of steps, sampling the cost of each step and of collecting its draw
 * list, and paints just some of them. All the measuring happens in the constructor; Report only
 * condenses the samples into a table row. The caller brings the app to the place of interest
 * first, since sampling starts with the very next step.
 */
#include "profile.h"

#include "bare_loop.h"
#include "game.h"
#include "platform/app.h"
#include "platform/render/painter.h"

namespace benchmarks {

// With 12 steps a frame, bare frames follow the paintings at steps 0, 36, 72 and so on.
constexpr int kFramesPerBareFrame = 3;
constexpr int kFirstSecondSteps = 60;

Profile::Profile(platform::App& app, int steps, int stepsPerFrame, const std::function<bool()>& isDone) {
    BareLoop bareLoop(app.GetWindow());
    platform::DrawList list;
    for (int i = 0; i < steps && !(isDone && isDone()); ++i) {
        const double stepCost = CostOf([&] { app.Step(); });
        step.Add(stepCost);
        drawList.Add(CostOf([&] { list.Collect(); }));
        // Step 0 passes this test, so even a profile of one step has a painted frame and a bare
        // one to divide by.
        if (i % stepsPerFrame != 0) continue;

        const double frameCost = stepCost + WaitFor([&] {
                                     app.Draw();
                                     FinishPainting(app.GetWindow());
                                 });
        frame.Add(frameCost);
        // With 12 steps a frame, the paintings at steps 0 to 48 are left out and the one at step
        // 60 is the first to count.
        if (i >= kFirstSecondSteps) laterFrame.Add(frameCost);
        drawCalls.Add(app.GetPainter()->DrawCalls());
        overdraw.Add(app.GetPainter()->Overdraw());
        // Turn about with the game's frames, so that both meet the same load on the machine.
        if (i / stepsPerFrame % kFramesPerBareFrame == 0) bareFrame.Add(WaitFor([&] { bareLoop.Frame(); }));
    }
    nodes.Add(Game::CountNodes());
}

void Profile::Report(Table::Row& row, const Budgets& budgets) const {
    row.Set(Column::Step, step.Mean(), budgets.step)
        .Set(Column::DrawList, drawList.Mean(), budgets.drawList)
        .Set(Column::DrawCalls, drawCalls.Most(), budgets.drawCalls)
        .Set(Column::Overdraw, overdraw.Most(), budgets.overdraw)
        .Set(Column::Frame, frame.Median())
        .Set(Column::TimesBare, frame.Median() / bareFrame.Median(), budgets.timesBare)
        .Set(Column::SlowestFrame, laterFrame.Most(), budgets.slowestFrame)
        .Set(Column::Nodes, nodes.Most());
}

}  // namespace benchmarks
