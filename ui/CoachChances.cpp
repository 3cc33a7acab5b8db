#include "ui/CoachChances.h"

#include "game/Game.h"
#include "game/WinChances.h"
#include "game/WinPolicy.h"

#include <atomic>
#include <condition_variable>
#include <mutex>
#include <thread>

namespace CoachChances {

namespace {

class WinEngine : public Engine
{
public:
    WinEngine()
    {
        connect(&m_chances, &Win::WinChances::chancesReady, this, &Engine::Ready);
    }
    quint64 Request(const Game &game, int target) override { return m_chances.request(game, target); }
    void Cancel() override { m_chances.cancel(); }

private:
    Win::WinChances m_chances;
};

// One decision at a time on a thread made at the first request, asleep
// between requests. A decision is not broken off: one asked for meanwhile
// waits for it, and the older answer is not delivered.
class WinAdviser : public Adviser
{
public:
    ~WinAdviser() override
    {
        {
            const std::lock_guard<std::mutex> lock(m_mutex);
            m_quit = true;
        }
        m_wake.notify_all();
        if (m_worker.joinable())
            m_worker.join();
    }

    quint64 Request(const Game &game) override
    {
        const std::lock_guard<std::mutex> lock(m_mutex);
        m_game = game;
        m_pending = true;
        const quint64 generation = ++m_generation;
        if (!m_worker.joinable())
            m_worker = std::thread([this] { Run(); });
        m_wake.notify_all();
        return generation;
    }

    void Cancel() override
    {
        const std::lock_guard<std::mutex> lock(m_mutex);
        m_pending = false;
        ++m_generation;
    }

private:
    void Run()
    {
        const Computer::ExpertWinPolicy policy;
        std::unique_lock<std::mutex> lock(m_mutex);
        for (;;) {
            m_wake.wait(lock, [this] { return m_quit || m_pending; });
            if (m_quit)
                return;
            const Game game = m_game;
            const quint64 generation = m_generation;
            m_pending = false;
            lock.unlock();
            const Computer::Decision decision = policy.decideAtTable(game);
            lock.lock();
            if (m_quit)
                return;
            if (generation != m_generation)
                continue;
            // This object outlives the worker (its destructor joins it), so
            // the queued call finds it.
            QMetaObject::invokeMethod(
                this,
                [this, generation, decision] {
                    if (generation == m_generation.load())
                        emit Ready(generation, decision);
                },
                Qt::QueuedConnection);
        }
    }

    std::mutex m_mutex;
    std::condition_variable m_wake;
    std::thread m_worker;
    Game m_game;
    bool m_pending = false;
    bool m_quit = false;
    std::atomic<quint64> m_generation{0};
};

} // namespace

std::unique_ptr<Engine> MakeEngine() { return std::make_unique<WinEngine>(); }

std::unique_ptr<Adviser> MakeAdviser() { return std::make_unique<WinAdviser>(); }

} // namespace CoachChances
