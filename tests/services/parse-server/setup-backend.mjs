// Prepares a fresh backend server for the integration test: creates the game's classes with the
// master key (clients may not create classes) and fills the topic classes from a fixture.
// Usage: node setup-backend.mjs SERVER_URL APP_ID MASTER_KEY TOPICS_JSON
import { readFile } from 'node:fs/promises';

const [serverUrl, appId, masterKey, topicsFile] = process.argv.slice(2);
const headers = {
  'X-Parse-Application-Id': appId,
  'X-Parse-Master-Key': masterKey,
  'Content-Type': 'application/json',
};

async function call(method, path, body) {
  const response = await fetch(serverUrl + path, { method, headers, body: JSON.stringify(body) });
  const text = await response.text();
  if (!response.ok) throw new Error(`${method} ${path}: HTTP ${response.status}: ${text}`);
  return JSON.parse(text);
}

const types = (fields) => Object.fromEntries(Object.entries(fields).map(([name, type]) => [name, { type }]));

await call('POST', '/schemas/playrecode', {
  className: 'playrecode',
  fields: types({
    m_os: 'String', m_lang: 'Number', m_appVer: 'String', a_round: 'Number', a_day: 'Number',
    a_scene: 'String', n_playCnt: 'Number', n_drawCnt: 'Number', n_deadCnt: 'Number',
    b_clear: 'Number', b_comp: 'Number', z_token: 'String',
  }),
});

const topicFields = types({
  version: 'Number', date: 'String', msg: 'String', url: 'String', clearFlg: 'Boolean',
  OsAnd: 'Boolean', OsIos: 'Boolean',
});
const topics = JSON.parse(await readFile(topicsFile, 'utf8'));
for (const [className, rows] of Object.entries(topics)) {
  await call('POST', `/schemas/${className}`, { className, fields: topicFields });
  for (const row of rows) await call('POST', `/classes/${className}`, row);
}
console.log(`setup-backend: classes created, ${Object.values(topics).flat().length} topics stored`);
