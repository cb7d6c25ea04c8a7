#include "support/fake_http.h"

namespace pendrake {

std::string FakeHttp::Exchange::field(std::string_view name) const {
    for (const auto& [key, value] : request.form.value_or(FormFields())) {
        if (key == name) return value;
    }
    return {};
}

void FakeHttp::send(HttpRequest request, std::function<void(HttpReply)> on_reply) {
    waiting.push_back({std::move(request), std::move(on_reply)});
}

void FakeHttp::answer(std::string body) { finish({.success = true, .body = std::move(body)}); }

void FakeHttp::fail() { finish({.error = "the test has cut the line"}); }

void FakeHttp::finish(HttpReply reply) {
    const auto on_reply = std::move(waiting.at(0).on_reply);
    waiting.pop_front();
    on_reply(std::move(reply));
}

}  // namespace pendrake
