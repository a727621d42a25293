import { addDays, type StoredRecord } from '../../records/index';
import { common } from '../../records/testing/fixtures';

// A busy calendar for the benchmarks: `events` events over the week from `monday` (an hour long each, between
// 07:00 and 19:00, every 25th all-day) and `todos` todos planned over that week and the next.

const pad = (value: number): string => String(value).padStart(2, '0');

export function busyWeekRecords(monday: string, events: number, todos: number): StoredRecord[] {
  const records: StoredRecord[] = [];
  for (let index = 0; index < events; index += 1) {
    const day = addDays(monday, index % 7);
    const hour = 7 + (index % 12);
    records.push({
      ...common(`event:e${String(index)}`, 'item', `e${String(index)}`, `Meeting ${String(index)}`),
      time: {
        start: `${day}T${pad(hour)}:${pad((index * 15) % 60)}:00`,
        end: `${day}T${pad(hour + 1)}:00:00`,
        allDay: index % 25 === 0,
        source: 'orbo',
        calendar: 'Personal',
      },
    });
  }
  for (let index = 0; index < todos; index += 1) {
    records.push({
      ...common(`todo:t${String(index)}`, 'item', `t${String(index)}`, `Todo ${String(index)}`),
      task: { status: 'todo', done: null, day: addDays(monday, index % 14) },
    });
  }
  return records;
}
