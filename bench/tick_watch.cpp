// The program as shipped, built with a watch on the game timer: every call of its handler is
// timed from outside the rules. After SECONDS of ticks it writes the tick rate, the intervals
// between ticks and the handler's durations to FILE, then quits.
//
// Usage: zuka_tick_watch SECONDS FILE
#include <QApplication>
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <string>
#include <vector>

#include "app/form1.h"
#include "app/qt/startup.h"
#include "toolkit/application.h"

namespace {

using Clock = std::chrono::steady_clock;

double Ms(Clock::duration d) {
    return std::chrono::duration<double, std::milli>(d).count();
}

// The value below which the given share of the values lies (nearest rank).
double Percentile(std::vector<double> values, double share) {
    std::ranges::sort(values);
    const auto rank = static_cast<std::size_t>(share * static_cast<double>(values.size()));
    return values[std::min(rank, values.size() - 1)];
}

class TickLog {
public:
    explicit TickLog(double seconds)
        : span_(
              std::chrono::duration_cast<Clock::duration>(std::chrono::duration<double>(seconds))) {
    }

    // Returns true once the ticks cover the span.
    bool Add(Clock::time_point start, Clock::time_point end) {
        starts_.push_back(start);
        durations_.push_back(Ms(end - start));
        return start - starts_.front() >= span_;
    }

    void Write(std::ostream& out) const {
        std::vector<double> intervals;
        for (std::size_t i = 1; i < starts_.size(); ++i) {
            intervals.push_back(Ms(starts_[i] - starts_[i - 1]));
        }
        const double seconds = Ms(starts_.back() - starts_.front()) / 1000.0;
        const auto slow =
            std::count_if(intervals.begin(), intervals.end(), [](double ms) { return ms >= 9.0; });
        out << "ticks " << starts_.size() << '\n'
            << "seconds " << seconds << '\n'
            << "rate_per_s " << static_cast<double>(intervals.size()) / seconds << '\n'
            << "interval_p50_ms " << Percentile(intervals, 0.50) << '\n'
            << "interval_p99_ms " << Percentile(intervals, 0.99) << '\n'
            << "interval_max_ms " << *std::ranges::max_element(intervals) << '\n'
            << "intervals_9ms_or_more " << slow << '\n'
            << "handler_p99_us " << 1000.0 * Percentile(durations_, 0.99) << '\n'
            << "handler_max_us " << 1000.0 * *std::ranges::max_element(durations_) << '\n';
    }

private:
    Clock::duration span_;
    std::vector<Clock::time_point> starts_;
    std::vector<double> durations_;
};

} // namespace

int main(int argc, char** argv) {
    if (argc != 3) {
        std::fputs("usage: zuka_tick_watch SECONDS FILE\n", stderr);
        return 2;
    }
    const double seconds = std::atof(argv[1]);
    const std::string file = argv[2];
    const auto started = zuka::StartApplication(argc, argv);
    toolkit::TApplication& application = *started;
    try {
        application.Initialize();
        application.Title = "ＺＵＫＡ";
        zuka::Form1 = &application.CreateForm<zuka::TForm1>();
        TickLog log(seconds);
        toolkit::TTimer& timer = *zuka::Form1->TimerL;
        timer.OnTimer = [&log, &file, handler = timer.OnTimer](toolkit::TObject* sender) {
            const Clock::time_point start = Clock::now();
            handler(sender);
            if (log.Add(start, Clock::now())) {
                std::ofstream out(file);
                log.Write(out);
                QApplication::quit();
            }
        };
        application.Run();
    } catch (const toolkit::Exception& e) {
        application.ShowException(e);
    }
    return 0;
}
