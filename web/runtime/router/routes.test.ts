import { describe, expect, it } from 'vitest';
import { parseLocation, type Route, type RouteContext } from './routes';

// Today is Thursday 5 March 2026 throughout.
const wide: RouteContext = { today: '2026-03-05', phone: false };
const phone: RouteContext = { today: '2026-03-05', phone: true };

const page = (name: string, params: Record<string, string> = {}): Route => ({
  kind: 'page',
  page: name,
  params,
});
const object = (base: string, params: Record<string, string>): Route => ({
  kind: 'object',
  base,
  params,
});
const to = (hash: string): Route => ({ kind: 'redirect', to: hash });
const notfound: Route = { kind: 'notfound' };

describe('the route table', () => {
  it.each<[string, Route]>([
    ['', to('#/inbox')],
    ['#', to('#/inbox')],
    ['#/', to('#/inbox')],
    ['#?x=1', to('#/inbox')],
    ['#/inbox', page('inbox')],
    ['#/inbox/x', notfound],
    ['#/mail', page('mail')],
    ['#/mail/t1', page('mail', { thread: 't1' })],
    ['#/mail/t1/x', notfound],
    ['#/plan', to('#/calendar')],
    ['#/plan/week?todo=a', to('#/calendar?todo=a')],

    ['#/todos', page('todos', { view: 'all' })],
    ['#/todos?x=1', page('todos', { view: 'all' })],
    ['#/todos/', to('#/todos')],
    ['#//todos', to('#/todos')],
    ['#/todos/all?x=1', to('#/todos?x=1')],
    ['#/todos/all/more', to('#/todos')],
    ['#/todos/today', page('todos', { view: 'today' })],
    ['#/todos/done/', page('todos', { view: 'done' })],
    ['#/todos/upcoming/x?s=1', to('#/todos/upcoming?s=1')],
    ['#/todos/p/house%20a', page('todos', { view: 'project', slug: 'house a' })],
    ['#/todos/at/flat', page('todos', { view: 'place', slug: 'flat' })],
    ['#/todos/p/a/b', to('#/todos/p/a')],
    ['#/todos/p/house%20a/b?q=1', to('#/todos/p/house%20a?q=1')],
    ['#/todos/p', to('#/todos')],
    ['#/todos/at?q=2', to('#/todos?q=2')],
    ['#/todos/buy-milk', page('todos', { view: 'all', todo: 'buy-milk' })],
    ['#/todos/a%20b/c', to('#/todos/a%20b')],

    ['#/notes', page('notes')],
    ['#/wiki', page('wiki')],
    ['#/notes/f', page('notes', { slug: 'f' })],
    ['#/notes/f/abc', page('notes', { folder: 'abc' })],
    ['#/notes/f/abc/d', notfound],
    ['#/notes/a/b', notfound],
    ['#/notes/%E0%A4%A', page('notes', { slug: '%E0%A4%A' })],
    ['#/wiki/f/wiki-projects', to('#/todos')],
    ['#/wiki/f/wiki-projects/x', to('#/todos')],
    ['#/wiki/f/wiki-projects?q=1', to('#/todos')],
    ['#/notes/f/wiki-projects', page('notes', { folder: 'wiki-projects' })],

    ['#/projects', to('#/todos')],
    ['#/projects?x=1', to('#/todos')],
    ['#/projects/house', object('projects', { slug: 'house' })],
    ['#/projects/house/x', notfound],
    ['#/money', page('money')],
    ['#/money/x', notfound],
    ['#/investments', page('investments')],
    ['#/investments/fund', page('investments', { slug: 'fund' })],
    ['#/investments/fund/x', notfound],
    ['#/invoices', page('invoices')],
    ['#/invoices/draft/01abc', object('invoices', { draft: '01abc' })],
    ['#/invoices/draft', notfound],
    ['#/invoices/draft/a/b', notfound],
    ['#/invoices/2026/7', object('invoices', { year: '2026', no: '7' })],
    ['#/invoices/2026/0012', object('invoices', { year: '2026', no: '0012' })],
    ['#/invoices/2026/12345', notfound],
    ['#/invoices/26/1', notfound],
    ['#/invoices/2026', notfound],
    ['#/people', page('people')],
    ['#/people/ana', object('people', { slug: 'ana' })],
    ['#/people/ana/x', notfound],
    ['#/places', notfound],
    ['#/places/flat', object('places', { slug: 'flat' })],
    ['#/places/flat/x', notfound],
    ['#/business', to('#/money')],
    ['#/business?x=1', to('#/money')],
    ['#/time', page('time')],
    ['#/time/x', notfound],
    ['#/terminal', page('terminal')],
    ['#/terminal/t1', page('terminal', { id: 't1' })],
    ['#/terminal/t1/log', page('terminal', { id: 't1', log: '1' })],
    ['#/terminal/t1/other', notfound],
    ['#/terminal/t1/log/x', notfound],
    ['#/drive', page('drive')],
    ['#/drive/conflicts', page('drive', { view: 'conflicts' })],
    ['#/drive/conflicts/a', page('drive', { root: 'conflicts', path: 'a' })],
    ['#/drive/home', page('drive', { root: 'home' })],
    ['#/drive/home/a/b%20c/d', page('drive', { root: 'home', path: 'a/b c/d' })],
    ['#/design-system', page('design-system')],
    ['#/passwords', page('passwords')],
    ['#/codes/x', notfound],
    ['#/settings', { kind: 'settings' }],
    ['#/settings?tab=backup', { kind: 'settings' }],
    ['#/settings/x', notfound],
    ['#/dev', { kind: 'dev' }],
    ['#/dev/anything/at/all', { kind: 'dev' }],
    ['#/unknown', notfound],
    ['#/%zz', notfound],
  ])('%s on a wide window', (hash, route) => {
    expect(parseLocation(hash, wide).route).toEqual(route);
  });

  it('shows the business page only on a phone', () => {
    expect(parseLocation('#/business', phone).route).toEqual({ kind: 'business' });
  });
});

describe('calendar routes', () => {
  it.each<[string, RouteContext, Route]>([
    ['#/calendar', phone, to('#/calendar/day/2026-03-05')],
    ['#/calendar', wide, to('#/calendar/week/2026-03-02')],
    ['#/calendar?todo=a', wide, to('#/calendar/week/2026-03-02?todo=a')],
    ['#/calendar/year/2026', wide, to('#/calendar/week/2026-03-02')],
    ['#/calendar', { ...wide, calendarView: 'month' }, to('#/calendar/month/2026-03')],
    ['#/calendar', { ...phone, calendarView: 'week' }, to('#/calendar/week/2026-03-02')],
    ['#/calendar', { ...phone, calendarView: 'year' }, to('#/calendar/day/2026-03-05')],
    ['#/calendar/week/2026-03-05', wide, to('#/calendar/week/2026-03-02')],
    ['#/calendar/week/2026-03-02', wide, page('plan', { view: 'week', date: '2026-03-02' })],
    ['#/calendar/week/2026-03-08', wide, to('#/calendar/week/2026-03-02')],
    ['#/calendar/week/2026-03', wide, to('#/calendar/week/2026-02-23')],
    ['#/calendar/month/2026-03-17', wide, to('#/calendar/month/2026-03')],
    ['#/calendar/month/2026-03', wide, page('plan', { view: 'month', date: '2026-03' })],
    ['#/calendar/month/2026-13', wide, to('#/calendar/month/2026-03')],
    ['#/calendar/day/2026-03', wide, to('#/calendar/day/2026-03-01')],
    ['#/calendar/day/2026-03-01', wide, page('plan', { view: 'day', date: '2026-03-01' })],
    ['#/calendar/day/2026-02-30', wide, to('#/calendar/day/2026-03-05')],
    ['#/calendar/day', wide, to('#/calendar/day/2026-03-05')],
    ['#/calendar/day/2026-03-01/x', wide, to('#/calendar/day/2026-03-01')],
    ['#/calendar/day/2026-03-01/x?a=1', wide, to('#/calendar/day/2026-03-01?a=1')],
    ['#/calendar/day/2026-03-01?todo=a', wide, page('plan', { view: 'day', date: '2026-03-01' })],
    ['#/calendar/week/2024-12-31', wide, to('#/calendar/week/2024-12-30')],
  ])('%s', (hash, context, route) => {
    expect(parseLocation(hash, context).route).toEqual(route);
  });
});

describe('locations', () => {
  it('splits the hash at the first "?" and reads the query', () => {
    const location = parseLocation('todos/today?sheet=todo/a?b&x=%20y', wide);
    expect(location.hash).toBe('#todos/today?sheet=todo/a?b&x=%20y');
    expect(location.path).toBe('todos/today');
    expect(location.query.get('sheet')).toBe('todo/a?b');
    expect(location.query.get('x')).toBe(' y');
  });

  it('has the path "/" for an empty path', () => {
    expect(parseLocation('#?a=1', wide).path).toBe('/');
    expect(parseLocation('', wide).hash).toBe('#');
  });
});
