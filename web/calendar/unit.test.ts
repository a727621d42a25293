import { describe, expect, it } from 'vitest';
import { viewCommands } from './unit';

describe('the calendar commands', () => {
  it('open each view at today, the month at its month', () => {
    const went: string[] = [];
    const commands = viewCommands((hash) => went.push(hash));
    for (const command of commands) command.run({ today: '2026-03-05' });
    expect(commands.map((command) => [command.id, command.label, command.kbd])).toEqual([
      ['go.calendar.day', 'Calendar › Day', '1'],
      ['go.calendar.week', 'Calendar › Week', '2'],
      ['go.calendar.month', 'Calendar › Month', '3'],
    ]);
    expect(went).toEqual([
      '#/calendar/day/2026-03-05',
      '#/calendar/week/2026-03-02',
      '#/calendar/month/2026-03',
    ]);
  });
});
