#pragma once

#include <httplib.h>

#include "platform/cloud/local_backend.h"

namespace Testing {

/// Answers every POST that no earlier route takes with the built-in backend, as the hosted backend
/// answers it: a loopback server so routed stands for the hosted one.
inline void RouteToLocalBackend(httplib::Server& routes, Engine::LocalBackend& backend) {
    routes.Post(".*", [&backend](const httplib::Request& req, httplib::Response& res) {
        Engine::HttpRequest request{
            .method = Engine::HttpMethod::Post, .address = req.path, .body = req.body};
        for (const auto& [name, value] : req.headers) request.headers.emplace_back(name, value);
        Engine::HttpResponse response = backend.Handle(request);
        res.status = response.status;
        res.set_content(response.body, response.contentType.empty() ? "text/plain" : response.contentType);
    });
}

}  // namespace Testing
