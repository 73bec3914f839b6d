#pragma once
// Waiting for a network reply on a thread without an event loop of its own
// (a start-up notice, a one-off upload): the wait ends at the time-out
// whatever the network does, so an unreachable host never hangs the caller.

class QNetworkReply;

// Runs a local event loop (user input excluded) until reply finishes or
// timeoutMs pass; a reply still running then is aborted. True when it
// finished in time (with or without an error).
bool WaitForReply(QNetworkReply* reply, int timeoutMs);
