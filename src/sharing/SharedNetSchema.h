#pragma once

#include <QSqlDatabase>
#include <QString>

// The shared nets' two tables on the club's server, made by the first station that opens
// a net and left as they are after:
//   kestrelo_shared_nets    one row per net: its name, when and by which station it was
//                           opened, the station holding net control, when it was closed.
//   kestrelo_shared_events  every station's events of every net, numbered by the server
//                           (sequence) in the order they were committed; a station's own
//                           id for the event (event_id) is unique within its net, so an
//                           event sent twice is kept once.
namespace SharedNetSchema {

// Whether both tables are there; false with `error` set when the server could not say.
bool exists(const QSqlDatabase &db, bool *present, QString *error);

// Makes the tables unless they are there, in one transaction; two stations doing it at
// the same moment wait for each other. False with the server's reason in `error`.
bool create(QSqlDatabase &db, QString *error);

} // namespace SharedNetSchema
