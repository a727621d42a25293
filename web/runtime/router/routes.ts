import { isValidDay, mondayOf } from '../../records/index';

// The route table of the document: a hash becomes a location with its route. Pure and total: an unknown first
// segment or a malformed tail is `notfound`, never an exception. Redirects carry canonical hashes the router
// replaces the current entry with.

export type Params = Readonly<Record<string, string>>;

export type Route =
  | { readonly kind: 'page'; readonly page: string; readonly params: Params }
  | { readonly kind: 'object'; readonly base: string; readonly params: Params }
  | { readonly kind: 'redirect'; readonly to: string }
  | { readonly kind: 'notfound' }
  | { readonly kind: 'settings' }
  | { readonly kind: 'business' }
  | { readonly kind: 'dev' };

export type ObjectRoute = Extract<Route, { kind: 'object' }>;

export interface Location {
  /** "#" and the hash text without its own leading "#". */
  readonly hash: string;
  /** The part before "?", "/" when empty. */
  readonly path: string;
  readonly query: URLSearchParams;
  readonly route: Route;
}

export const CALENDAR_VIEWS = ['day', 'week', 'month'] as const;
export type CalendarView = (typeof CALENDAR_VIEWS)[number];

export interface RouteContext {
  readonly today: string;
  readonly phone: boolean;
  /** The stored `calendar.view` preference, whatever it holds. */
  readonly calendarView?: unknown;
}

export const INBOX_HASH = '#/inbox';
export const HOME_HASH = '#/notes';
export const TODOS_HASH = '#/todos';

const TODO_VIEWS: ReadonlySet<string> = new Set(['today', 'upcoming', 'anytime', 'done']);
const SIMPLE_PAGES: ReadonlySet<string> = new Set(['design-system', 'passwords', 'codes']);
const MONTH = /^\d{4}-(0[1-9]|1[0-2])$/;

const NOT_FOUND: Route = { kind: 'notfound' };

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
const redirect = (to: string): Route => ({ kind: 'redirect', to });

function decodeSegment(segment: string): string {
  try {
    return decodeURIComponent(segment);
  } catch {
    return segment;
  }
}

export function isCalendarView(value: unknown): value is CalendarView {
  return typeof value === 'string' && (CALENDAR_VIEWS as readonly string[]).includes(value);
}

/** The hash a view shows a day under: the day, its week's Monday or its month. */
export function calendarHash(view: CalendarView, day: string): string {
  const date = view === 'day' ? day : view === 'week' ? mondayOf(day) : day.slice(0, 7);
  return `#/calendar/${view}/${date}`;
}

/** The stored view when it is one, else the day view on a phone and the week view otherwise. */
export function preferredCalendarView(context: RouteContext): CalendarView {
  if (isCalendarView(context.calendarView)) return context.calendarView;
  return context.phone ? 'day' : 'week';
}

function calendarRoute(segments: readonly string[], query: string, context: RouteContext): Route {
  const [, view, date, more] = segments;
  if (!isCalendarView(view)) {
    return redirect(calendarHash(preferredCalendarView(context), context.today) + query);
  }
  const day =
    date !== undefined && isValidDay(date)
      ? date
      : date !== undefined && MONTH.test(date)
        ? `${date}-01`
        : null;
  if (day === null) return redirect(calendarHash(view, context.today) + query);
  const canonical = calendarHash(view, day);
  if (more !== undefined || `#/calendar/${view}/${date}` !== canonical) {
    return redirect(canonical + query);
  }
  return page('plan', { view, date: date ?? day });
}

function todosRoute(segments: readonly string[], path: string, query: string): Route {
  const [, s2, s3, s4] = segments;
  const toTodos = redirect(TODOS_HASH + query);
  if (s2 === undefined) return path === '/todos' ? page('todos', { view: 'all' }) : toTodos;
  if (s2 === 'all') return toTodos;
  if (TODO_VIEWS.has(s2)) {
    return s3 === undefined ? page('todos', { view: s2 }) : redirect(`${TODOS_HASH}/${s2}${query}`);
  }
  if (s2 === 'p' || s2 === 'at') {
    if (s3 === undefined) return toTodos;
    if (s4 !== undefined) return redirect(`${TODOS_HASH}/${s2}/${encodeURIComponent(s3)}${query}`);
    return page('todos', { view: s2 === 'p' ? 'project' : 'place', slug: s3 });
  }
  return s3 === undefined
    ? page('todos', { view: 'all', todo: s2 })
    : redirect(`${TODOS_HASH}/${encodeURIComponent(s2)}${query}`);
}

function notesRoute(segments: readonly string[]): Route {
  const [s1 = '', s2, s3, s4] = segments;
  if (s2 === undefined) return page(s1);
  if (s1 === 'wiki' && s2 === 'f' && s3 === 'wiki-projects') return redirect(TODOS_HASH);
  if (s3 === undefined) return page(s1, { slug: s2 });
  if (s2 === 'f' && s4 === undefined) return page(s1, { folder: s3 });
  return NOT_FOUND;
}

function invoicesRoute(segments: readonly string[]): Route {
  const [, s2, s3, s4] = segments;
  if (s2 === undefined) return page('invoices');
  if (s3 === undefined || s4 !== undefined) return NOT_FOUND;
  if (s2 === 'draft') return object('invoices', { draft: s3 });
  if (/^\d{4}$/.test(s2) && /^\d{1,4}$/.test(s3)) return object('invoices', { year: s2, no: s3 });
  return NOT_FOUND;
}

function driveRoute(segments: readonly string[]): Route {
  const [, s2, s3] = segments;
  if (s2 === 'conflicts' && s3 === undefined) return page('drive', { view: 'conflicts' });
  const params: Record<string, string> = {};
  if (s2 !== undefined) params.root = s2;
  if (s3 !== undefined) params.path = segments.slice(2).join('/');
  return page('drive', params);
}

function terminalRoute(segments: readonly string[]): Route {
  const [, s2, s3, s4] = segments;
  if (s3 === undefined) return page('terminal', s2 === undefined ? {} : { id: s2 });
  if (s3 === 'log' && s4 === undefined && s2 !== undefined) {
    return page('terminal', { id: s2, log: '1' });
  }
  return NOT_FOUND;
}

/** The route of a hash path, given the path text (before "?") and the query text (from "?" on, or empty). */
export function routeOf(path: string, query: string, context: RouteContext): Route {
  const segments = path
    .split('/')
    .filter((segment) => segment !== '')
    .map(decodeSegment);
  const [s1, s2, s3] = segments;
  switch (s1) {
    case undefined:
      return redirect(INBOX_HASH);
    case 'inbox':
      return s2 === undefined ? page('inbox') : NOT_FOUND;
    case 'mail':
      if (s3 !== undefined) return NOT_FOUND;
      return page('mail', s2 === undefined ? {} : { thread: s2 });
    case 'plan':
      return redirect('#/calendar' + query);
    case 'calendar':
      return calendarRoute(segments, query, context);
    case 'todos':
      return todosRoute(segments, path, query);
    case 'notes':
    case 'wiki':
      return notesRoute(segments);
    case 'projects':
      if (s2 === undefined) return redirect(TODOS_HASH);
      return s3 === undefined ? object('projects', { slug: s2 }) : NOT_FOUND;
    case 'money':
      return s2 === undefined ? page('money') : NOT_FOUND;
    case 'investments':
      if (s3 !== undefined) return NOT_FOUND;
      return page('investments', s2 === undefined ? {} : { slug: s2 });
    case 'invoices':
      return invoicesRoute(segments);
    case 'people':
      if (s2 === undefined) return page('people');
      return s3 === undefined ? object('people', { slug: s2 }) : NOT_FOUND;
    case 'places':
      return s2 !== undefined && s3 === undefined ? object('places', { slug: s2 }) : NOT_FOUND;
    case 'business':
      return context.phone ? { kind: 'business' } : redirect('#/money');
    case 'time':
      return s2 === undefined ? page('time') : NOT_FOUND;
    case 'terminal':
      return terminalRoute(segments);
    case 'drive':
      return driveRoute(segments);
    case 'settings':
      return s2 === undefined ? { kind: 'settings' } : NOT_FOUND;
    case 'dev':
      return { kind: 'dev' };
    default:
      if (SIMPLE_PAGES.has(s1)) return s2 === undefined ? page(s1) : NOT_FOUND;
      return NOT_FOUND;
  }
}

/** Parses a hash, with or without its "#". */
export function parseLocation(hash: string, context: RouteContext): Location {
  const text = hash.startsWith('#') ? hash.slice(1) : hash;
  const mark = text.indexOf('?');
  const pathText = mark < 0 ? text : text.slice(0, mark);
  const queryText = mark < 0 ? '' : text.slice(mark);
  return {
    hash: `#${text}`,
    path: pathText || '/',
    query: new URLSearchParams(queryText),
    route: routeOf(pathText, queryText, context),
  };
}

/**
 * The hash as the window reports it after navigating there: "#" first, and what a URL fragment cannot hold as it
 * is (spaces, quotes, angle brackets, backticks, controls, non-ASCII) percent-encoded. Comparing the router's hash
 * with the window's then never mistakes one entry for two.
 */
export function normaliseHash(target: string): string {
  const text = target.startsWith('#') ? target.slice(1) : target;
  const hash = new URL(`http://localhost/#${text}`).hash;
  return hash === '' ? '#' : hash;
}

export type QueryChanges = Readonly<Record<string, string | null | undefined>>;

// Percent-encoding leaves `! ' ( ) ~` alone already; these four are the list filter's own punctuation
// (`day:today;-project:none`, `person:a,b`, addresses with `@`), and a query reads them back literally.
const READABLE_IN_QUERY: Readonly<Record<string, string>> = {
  '%3A': ':',
  '%2C': ',',
  '%3B': ';',
  '%40': '@',
};

function encodeQueryPart(text: string): string {
  return encodeURIComponent(text).replace(
    /%3A|%2C|%3B|%40/g,
    (code) => READABLE_IN_QUERY[code] ?? code,
  );
}

/**
 * A query as the address shows it: a space as `%20` rather than `+` (so a literal `+` stays one), the list
 * filter's punctuation readable, and everything that would end or split a parameter (`&`, `=`, `#`, `%`, `+`)
 * escaped, so `URLSearchParams` reads back exactly what was written.
 */
export function encodeQuery(query: URLSearchParams): string {
  const parts: string[] = [];
  for (const [name, value] of query)
    parts.push(`${encodeQueryPart(name)}=${encodeQueryPart(value)}`);
  return parts.join('&');
}

/** The location's path with changes merged into its query; null, undefined or "" deletes a parameter. */
export function withQuery(location: Location, changes: QueryChanges): string {
  const query = new URLSearchParams(location.query);
  for (const [name, value] of Object.entries(changes)) {
    if (value === null || value === undefined || value === '') query.delete(name);
    else query.set(name, value);
  }
  const text = encodeQuery(query);
  return location.path + (text ? `?${text}` : '');
}
